// Every text of every window in the program's own words and in each translation, at the scale the
// run is given (QT_SCALE_FACTOR; scale 1 too): inside its control, clear of the other texts and of
// the rules, and not ending in a cut letter. A translation too long for its control gets a shorter
// wording, never a wider control or a smaller font.
#include "support/ProgramFixture.h"

#include "app/Unit1.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit6.h"
#include "platform/controls/Bevel.h"
#include "platform/controls/Button.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/Shape.h"
#include "platform/controls/Translation.h"
#include "platform/drawing/Font.h"
#include "sound/Unit7.h"
#include "viewer/Unit2.h"

#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include <cmath>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace platform;

namespace {

// A text as its window shows it.
struct ShownText {
    std::string name;  // its control's, with the item's number for a radio item
    std::string text;
    QRect control;     // the control, in the window's 96-dpi pixels
    QRect within;      // its parent's client area, the same way
    QRect room;        // where the control lets the text be drawn
    int advance = 0;   // the text's full width in its font
    // A label sized to its text: its last letter may touch its edge, but no letter may reach past it.
    bool sizedToText = false;
    int inkRight = 0;  // then the letters' rightmost pixel, as the font has them
    QRect ink;         // what the text drew, in the window's device pixels
};

double scale() { return qGuiApp->devicePixelRatio(); }

// A rectangle of 96-dpi pixels as the device pixels it covers, fractional edges taken whole.
QRect devicePixels(const QRect& r)
{
    const double s = scale();
    return QRect(QPoint(int(std::floor(r.left() * s)), int(std::floor(r.top() * s))),
                 QPoint(int(std::ceil((r.right() + 1) * s)) - 1, int(std::ceil((r.bottom() + 1) * s)) - 1));
}

// The device pixels wholly inside a rectangle of 96-dpi pixels.
QRect innerDevicePixels(const QRect& r)
{
    const double s = scale();
    return QRect(QPoint(int(std::ceil(r.left() * s)), int(std::ceil(r.top() * s))),
                 QPoint(int(std::floor((r.right() + 1) * s)) - 1, int(std::floor((r.bottom() + 1) * s)) - 1));
}

// The changed pixels of `changed` (ProgramTest::Drawn) that lie in `area`, as their bounding box.
QRect boxWithin(const QImage& changed, const QRect& area)
{
    QRect box;
    const QRect r = area & changed.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (changed.constScanLine(y)[x]) box |= QRect(x, y, 1, 1);
    return box;
}

int pixelsWithin(const QImage& changed, const QRect& area)
{
    int n = 0;
    const QRect r = area & changed.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += changed.constScanLine(y)[x] != 0;
    return n;
}

QRect rectIn(const TForm& window, const QWidget& w, const QRect& r)
{
    return r.translated(w.mapTo(window.widget(), QPoint(0, 0)));
}

QRect rectIn(const TForm& window, const TControl& c)
{
    return rectIn(window, *c.widget(), c.widget()->rect());
}

// Where a line edit sets its text: its contents less the text margins and the edit's own two
// pixels each side, as QLineEdit paints.
QRect lineRoom(const QLineEdit& e)
{
    constexpr int horizontalMargin = 2;
    QStyleOptionFrame o;
    o.initFrom(&e);
    o.rect = e.rect();
    o.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, &e) : 0;
    o.state |= QStyle::State_Sunken;
    const QRect r = e.style()->subElementRect(QStyle::SE_LineEditContents, &o, &e).marginsRemoved(e.textMargins());
    return r.adjusted(horizontalMargin, 0, -horizontalMargin, 0);
}

// Where a button sets its caption; the button with the focus wears the default button's frame.
QRect buttonRoom(const QPushButton& b)
{
    QStyleOptionButton o;
    o.initFrom(&b);
    o.text = b.text();
    if (b.hasFocus()) o.features |= QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton;
    return b.style()->subElementRect(QStyle::SE_PushButtonContents, &o, &b);
}

QRect radioRoom(const QRadioButton& b)
{
    QStyleOptionButton o;
    o.initFrom(&b);
    o.text = b.text();
    return b.style()->subElementRect(QStyle::SE_RadioButtonContents, &o, &b);
}

// What a text takes of its window: its ink, and a label sized to its text its whole advance too, so
// that two texts side by side keep the space their letters leave.
QRect occupied(const ShownText& t)
{
    return t.sizedToText ? t.ink | innerDevicePixels(t.control) : t.ink;
}

int advanceOf(const QFont& font, const QString& text)
{
    return QFontMetrics(font).size(Qt::TextShowMnemonic, text).width();
}

// One window as the user sees it, with the texts that are one word set in pieces, letter by
// letter, each letting the one beneath show through.
class TextFit;
struct Window {
    const char* name;
    TForm& (*form)();
    void (TextFit::*show)();
    std::vector<std::string> pieces;
    bool showsText = true;  // the closed device shows none: its texts lie beyond its edge
};

using Case = std::tuple<Window, std::string>;

class TextFit : public ProgramTest, public ::testing::WithParamInterface<Case> {
public:
    void SetUp() override
    {
        useLanguage(std::get<1>(GetParam()));
        ProgramTest::SetUp();
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        useLanguage("");
    }

    void splash() {}
    void deviceClosed() { showViewer(); }
    void deviceWithWidestType() { showEntry(widestEntry(*Form2->Edit2)); }
    void deviceWithWidestEvolution() { showEntry(widestEntry(*Form2->Edit3)); }
    void about() { Form3->Show(); }
    void search() { Form4->Show(); }
    void gallery() { Form6->Show(); }
    void music() { Form7->Show(); }

protected:
    void showEntry(int index)
    {
        chooseEntry(index);
        advance(16);
    }
    // The entry whose text in `edit` is widest in the language in use: the one that fits worst.
    int widestEntry(TEdit& edit)
    {
        openDevice();
        int widest = 0, most = -1;
        for (int i = 0; i < int(Form2->ListBox1->Items().size()); ++i) {
            chooseEntry(i);
            const int w = QFontMetrics(edit.widget()->font()).horizontalAdvance(QString::fromStdString(edit.Text()));
            if (w > most) most = w, widest = i;
        }
        return widest;
    }

    // Every text shown in `window`: what it drew is what changes when it is taken away.
    std::vector<ShownText> textsOf(TForm& window)
    {
        std::vector<ShownText> texts;
        collect(window, window, texts);
        return texts;
    }

private:
    void collect(TWinControl& parent, TForm& window, std::vector<ShownText>& texts)
    {
        const QRect within = parent.widget() == window.widget()
                                 ? QRect(0, 0, window.ClientWidth(), window.ClientHeight())
                                 : rectIn(window, *parent.widget(), parent.widget()->contentsRect());
        for (TControl* c : parent.Controls()) {
            // Hidden, or beyond the window's edge (the closed device's right half).
            if (!c->Visible() || !within.intersects(rectIn(window, *c))) continue;
            const auto add = [&](const std::string& name, const std::string& text, const QRect& room, int advance,
                                 const std::function<void()>& blank, const std::function<void()>& restore,
                                 const QRect& band = QRect()) -> ShownText* {
                if (text.empty()) return nullptr;
                ShownText t{name, text, rectIn(window, *c), within, room, advance, false, 0, {}};
                if (auto* l = dynamic_cast<TLabel*>(c); l && l->AutoSize()) {
                    t.sizedToText = true;
                    t.inkRight = QFontMetrics(toQFont(c->Font())).tightBoundingRect(QString::fromStdString(text)).right();
                }
                const Drawn drawn = changedBy(window, blank, restore);
                t.ink = band.isNull() ? drawn.box : boxWithin(drawn.changed, devicePixels(band));
                return &texts.emplace_back(t);
            };
            if (auto* l = dynamic_cast<TLabel*>(c)) {
                const std::string text = l->Caption();
                add(c->Name, text, rectIn(window, *c), advanceOf(toQFont(c->Font()), QString::fromStdString(text)),
                    [=] { l->setCaption(""); }, [=] { l->setCaption(text); });
            } else if (auto* e = dynamic_cast<TEdit*>(c)) {
                const auto& w = *static_cast<QLineEdit*>(c->widget());
                const std::string text = e->Text();
                add(c->Name, text, rectIn(window, w, lineRoom(w)), advanceOf(w.font(), w.text()),
                    [=] { e->setText(""); }, [=] { e->setText(text); });
            } else if (auto* b = dynamic_cast<TButton*>(c)) {
                const auto& w = *static_cast<QPushButton*>(c->widget());
                const std::string text = b->Caption();
                add(c->Name, text, rectIn(window, w, buttonRoom(w)), advanceOf(w.font(), w.text()),
                    [=] { b->setCaption(""); }, [=] { b->setCaption(text); });
            } else if (auto* g = dynamic_cast<TRadioGroup*>(c)) {
                // The caption interrupts the frame's top line: its ink is what greys with the
                // group, in the caption's band above the items.
                QWidget& w = *c->widget();
                const QRect band(rectIn(window, *c).topLeft(), QSize(c->Width(), QFontMetrics(w.font()).height()));
                // The line shows as far to the caption's right as to its left.
                if (ShownText* caption = add(c->Name, g->Caption(), band, advanceOf(w.font(), QString::fromStdString(g->Caption())),
                                             [&] { w.setEnabled(false); }, [&] { w.setEnabled(true); }, band)) {
                    const int indent = int(std::floor(caption->ink.left() / scale())) - band.left();
                    caption->room = band.adjusted(indent, 0, -indent, 0);
                }
                int i = 0;
                for (QRadioButton* item : w.findChildren<QRadioButton*>()) {
                    const QString text = item->text();
                    add(c->Name + "[" + std::to_string(i++) + "]", text.toStdString(),
                        rectIn(window, *item, radioRoom(*item)), advanceOf(item->font(), text),
                        [=] { item->setText(QString()); }, [=] { item->setText(text); });
                }
            }
            if (auto* w = dynamic_cast<TWinControl*>(c)) collect(*w, window, texts);
        }
    }
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << std::get<0>(c).name << " in " << (std::get<1>(c).empty() ? "the program's own texts" : std::get<1>(c));
}

// Each of the program's controls of a kind, anywhere in `window`.
template <class T> void eachOf(TWinControl& parent, const std::function<void(T&)>& f)
{
    for (TControl* c : parent.Controls()) {
        if (!c->Visible()) continue;
        if (auto* t = dynamic_cast<T*>(c)) f(*t);
        if (auto* w = dynamic_cast<TWinControl*>(c)) eachOf<T>(*w, f);
    }
}

} // namespace

TEST_P(TextFit, EveryTextFitsItsControlClearOfTheOthersAndOfTheRules)
{
    const Window& row = std::get<0>(GetParam());
    (this->*row.show)();
    TForm& window = row.form();
    const std::vector<ShownText> texts = textsOf(window);
    EXPECT_EQ(!texts.empty(), row.showsText) << texts.size() << " texts shown";
    const auto trace = [](const ShownText& t) { return t.name + " \"" + t.text + "\""; };
    for (const ShownText& t : texts) {
        SCOPED_TRACE(trace(t));
        ASSERT_FALSE(t.ink.isEmpty()) << "nothing drawn";
        EXPECT_TRUE(t.within.contains(t.control)) << "its control runs out of its window";
        EXPECT_LE(t.advance, t.room.width()) << "longer than its control lets it be";
        const QRect room = devicePixels(t.room);
        EXPECT_TRUE(room.contains(t.ink)) << "drawn beyond its control";
        // Ink on the edge the control clips at is a letter cut short.
        if (t.sizedToText) EXPECT_LT(t.inkRight, t.room.width()) << "its last letter reaches past its end";
        else EXPECT_LT(t.ink.right(), room.right()) << "its last letter is cut";
    }
    const std::set<std::string> pieces(row.pieces.begin(), row.pieces.end());
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (pieces.count(texts[i].name) && pieces.count(texts[j].name)) continue;
            EXPECT_FALSE(occupied(texts[i]).intersects(occupied(texts[j]))) << trace(texts[i]) << " over " << trace(texts[j]);
        }
    // Rules: a bevel's lines, a shape's outline, the ground an opaque label stands on.
    eachOf<TBevel>(window, [&](TBevel& rule) {
        const Drawn line = drawnBy(rule, window);
        for (const ShownText& t : texts)
            EXPECT_EQ(pixelsWithin(line.changed, t.ink), 0) << trace(t) << " crosses " << rule.Name;
    });
    eachOf<TShape>(window, [&](TShape& shape) {
        const QRect outer = devicePixels(rectIn(window, shape));
        const int outline = int(std::lround(scale()));
        for (const ShownText& t : texts)
            if (outer.intersects(t.ink)) {
                EXPECT_TRUE(outer.adjusted(outline, outline, -outline, -outline).contains(t.ink))
                    << trace(t) << " crosses the outline of " << shape.Name;
            }
    });
    eachOf<TLabel>(window, [&](TLabel& label) {
        if (label.Transparent() || label.Caption().empty()) return;
        label.Hide();
        const QImage beneath = grab(window);
        label.Show();
        const QRect r = innerDevicePixels(rectIn(window, label)) & beneath.rect();
        const Rgb own = rgbOf(label.Color());
        int other = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) other += beneath.pixel(x, y) != qRgb(own.r, own.g, own.b);
        EXPECT_EQ(other, 0) << label.Name << " \"" << label.Caption() << "\" covers what lies beneath it";
    });
}

namespace {

const Window Windows[] = {
    {"Splash", []() -> TForm& { return *Form1; }, &TextFit::splash, {"Label4", "Label5", "Label6", "Label7"}},
    {"DeviceClosed", []() -> TForm& { return *Form2; }, &TextFit::deviceClosed, {}, false},
    {"DeviceWithWidestType", []() -> TForm& { return *Form2; }, &TextFit::deviceWithWidestType, {}},
    {"DeviceWithWidestEvolution", []() -> TForm& { return *Form2; }, &TextFit::deviceWithWidestEvolution, {}},
    {"About", []() -> TForm& { return *Form3; }, &TextFit::about,
     {"Label7", "Label8", "Label9", "Label10", "Label11", "Label12"}},
    {"Search", []() -> TForm& { return *Form4; }, &TextFit::search, {}},
    {"Gallery", []() -> TForm& { return *Form6; }, &TextFit::gallery, {}},
    {"Music", []() -> TForm& { return *Form7; }, &TextFit::music, {}},
};

// The program's own texts, then each language it carries a translation for.
std::vector<std::string> languages()
{
    std::vector<std::string> all{""};
    for (const QString& qm : QDir(":/i18n").entryList({"talvero_*.qm"}, QDir::Files, QDir::Name))
        all.push_back(qm.mid(8, qm.size() - 11).toStdString());
    return all;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(EveryWindow, TextFit, ::testing::Combine(::testing::ValuesIn(Windows), ::testing::ValuesIn(languages())),
                         [](const auto& test) {
                             const std::string& language = std::get<1>(test.param);
                             return std::string(std::get<0>(test.param).name) + "_" + (language.empty() ? "own" : language);
                         });
