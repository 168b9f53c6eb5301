// The About box: its layout, the update link and its colour, and how it closes.
#include "catalogue/Version.h"
#include "dialogs/Unit3.h"
#include "dialogs/UpdatePage.h"
#include "support/FakeOpener.h"
#include "support/PanelFixture.h"
#include "support/UserInput.h"
#include "viewer/Unit2.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

using namespace platform;

namespace {

using AboutBox = PanelTest;

// qRgb sets the alpha to 255, so the result can be compared directly with an opaque pixel read
// from a grabbed image.
QRgb rgb(TColor c)
{
    const Rgb v = rgbOf(c);
    return qRgb(v.r, v.g, v.b);
}

// The maker's name, letter by letter as it is set, each letting the one beneath show through.
bool makerLetter(const TLabel* l)
{
    // Compares control pointers, not captions. The overlap check skips a pair only when this holds
    // for both labels, so a letter lying over any other text still fails.
    return l == Form3->Label7 || l == Form3->Label8 || l == Form3->Label9 || l == Form3->Label10 ||
           l == Form3->Label11 || l == Form3->Label12;
}

// The one argument the opener has to receive, built from the program's own constant so that a
// changed address needs no change here.
std::string linkAddress() { return std::string("http://") + UpdatePageAddress; }

} // namespace

// What a reader of the box sees: each text in its colour, inside the box, clear of the others and
// of the two rules, the name largest, the contact address one word of small pieces.
TEST_F(AboutBox, LabelsSitWhereTheyShouldInTheirFontsAndColours)
{
    EXPECT_EQ(Form3->Caption(), "Sobre Talvero...");
    Form3->Show();
    // The order matters: drawn keeps it, and the height checks further down reach Label2 at index
    // 1, Label3 at 2 and Label13 at 12. A label put in before them shifts those indexes.
    const std::pair<TLabel*, TColor> texts[] = {
        {Form3->Label1, clMaroon},      {Form3->Label2, clNavy},        {Form3->Label3, clGreen},
        {Form3->Label4, clWindowText},  {Form3->Label5, clWindowText},  {Form3->Label6, clWindowText},
        {Form3->Label7, clMaroon},      {Form3->Label8, clMaroon},      {Form3->Label9, clMaroon},
        {Form3->Label10, clMaroon},     {Form3->Label11, clMaroon},     {Form3->Label12, clMaroon},
        {Form3->Label13, clNavy},
    };
    // Holds the thirteen texts first and the address pieces after them, so piece i is found at
    // std::size(texts) + i.
    std::vector<std::pair<TLabel*, QRect>> drawn;
    const QRect box(0, 0, Form3->ClientWidth(), Form3->ClientHeight());
    for (const auto& [label, colour] : texts) {
        SCOPED_TRACE(label->Name);
        const Drawn ink = drawnBy(*label, *Form3);
        // Stops the test rather than going on, since the checks on place and overlap mean nothing
        // for a label without ink.
        ASSERT_GT(ink.pixels, 0) << "nothing drawn";
        EXPECT_EQ(ink.colour, rgb(colour)) << colorName(colour);
        EXPECT_TRUE(box.contains(ink.box));
        drawn.emplace_back(label, ink.box);
    }
    for (const TLabel* piece : Form3->Address) {
        const Drawn ink = drawnBy(*const_cast<TLabel*>(piece), *Form3);
        EXPECT_EQ(ink.colour, rgb(clTeal)) << piece->Name;
        drawn.emplace_back(const_cast<TLabel*>(piece), ink.box);
    }
    // Each piece of the address begins where the one before it ends, as one word reads.
    for (std::size_t i = 1; i < Form3->Address.size(); ++i) {
        // With thirteen texts, i = 1 compares drawn[13] with drawn[14], the first two pieces of
        // the address.
        const QRect before = drawn[std::size(texts) + i - 1].second, after = drawn[std::size(texts) + i].second;
        // QRect::right() is the last column inside the box. If one piece ends at column 40, the
        // next may start at 41, 42 or 43: no shared column, and at most two blank ones between.
        EXPECT_GT(after.left(), before.right()) << Form3->Address[i]->Name;
        EXPECT_LE(after.left() - before.right(), 3) << Form3->Address[i]->Name;
    }
    // j starts after i, so each pair is tried once and no label is compared with itself.
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            if (makerLetter(drawn[i].first) && makerLetter(drawn[j].first)) continue;
            EXPECT_FALSE(drawn[i].second.intersects(drawn[j].second))
                << drawn[i].first->Name << " over " << drawn[j].first->Name;
        }
    for (const TBevel* rule : {Form3->Bevel1, Form3->Bevel3}) {
        const Drawn line = drawnBy(*const_cast<TBevel*>(rule), *Form3);
        ASSERT_GT(line.pixels, 0) << rule->Name;
        // The width is that of the ink, not of the control, so a rule cut short in drawing fails
        // even if its control is wide enough.
        EXPECT_GE(line.box.width(), box.width()) << rule->Name << " runs across the box";
        for (const auto& [label, at] : drawn) EXPECT_FALSE(at.intersects(line.box)) << label->Name << " on " << rule->Name;
    }
    // The name over the version over the body text.
    EXPECT_GT(drawn[1].second.height(), drawn[2].second.height());
    // Heights are those of the ink, so they depend on the letters in each caption as well as on
    // the font size.
    EXPECT_GT(drawn[2].second.height(), drawn[12].second.height());
    Form3->Hide();

    EXPECT_EQ(Form3->Label2->Caption(), "Talvero");
    // The two literals are joined at compile time, which works only while TALVERO_VERSION is
    // itself a string literal.
    EXPECT_EQ(Form3->Label3->Caption(), "Versão " TALVERO_VERSION);
    EXPECT_EQ(Form3->Label6->Caption(), "Atualizar o Talvero na Ondravel");
    EXPECT_EQ(Form3->Label6->Cursor(), TCursor::crHandPoint);
    EXPECT_EQ(Form3->Label13->Caption(), "Contato:");
    EXPECT_EQ(Form3->Label7->Caption() + Form3->Label8->Caption() + Form3->Label9->Caption() + Form3->Label10->Caption(),
              "Vuma");
    EXPECT_EQ(Form3->Label12->Caption().back(), '.');
    // The ampersand marks the access key and stays in the caption as it is read back.
    EXPECT_EQ(Form3->Button1->Caption(), "&OK");
}

TEST_F(AboutBox, BadgeInItsFrameAndTheContactAddressSideBySide)
{
    Form3->Show();
    // The picture of the form and both ink boxes are taken while it is shown; everything after
    // Hide works on these copies.
    const QImage shot = grab(*Form3);
    const Drawn badge = drawnBy(*Form3->Image1, *Form3);
    const Drawn frame = drawnBy(*Form3->Bevel2, *Form3);
    Form3->Hide();
    // Brought to opaque 32-bit pixels, so that its values can be compared with those of the
    // grabbed form. A picture that failed to load stays null through the conversion and is caught
    // by the next check.
    const QImage picture = Form3->Image1->Picture().image().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    // The badge is drawn unscaled where its control lies, its inside as the picture is.
    const QPoint at(Form3->Image1->Left(), Form3->Image1->Top());
    // Half the picture's area is enough, as the ink box may come out smaller than the picture
    // itself.
    EXPECT_GE(badge.box.width() * badge.box.height(), picture.width() * picture.height() / 2);
    // Adding the control's corner maps a picture point to a form point, which holds only if the
    // badge is neither scaled nor shifted. The fixed points need a picture reaching past (60, 30).
    for (QPoint p : {QPoint(20, 20), QPoint(picture.width() / 2, picture.height() / 2), QPoint(60, 30)})
        EXPECT_EQ(shot.pixel(at + p), picture.pixel(p)) << p.x() << "," << p.y();
    // Its frame shows all round it, inside the box: sunken, the shadow grey to the left and above,
    // white to the right and below.
    ASSERT_GT(frame.pixels, 0);
    // One pixel more on each side: a badge spanning columns 10 to 50 needs a frame spanning 9 to
    // 51.
    EXPECT_EQ(frame.box, badge.box.adjusted(-1, -1, 1, 1));
    EXPECT_LT(frame.box.right(), Form3->ClientWidth());
    // The four sides are sampled at their middles, away from the corners where grey and white
    // meet.
    EXPECT_EQ(shot.pixel(frame.box.left(), badge.box.center().y()), qRgb(128, 128, 128));
    EXPECT_EQ(shot.pixel(badge.box.center().x(), frame.box.top()), qRgb(128, 128, 128));
    EXPECT_EQ(shot.pixel(frame.box.right(), badge.box.center().y()), qRgb(255, 255, 255));
    EXPECT_EQ(shot.pixel(badge.box.center().x(), frame.box.bottom()), qRgb(255, 255, 255));

    std::string address;
    // Joined in array order, so Address has to list its pieces as they are read.
    for (const TLabel* piece : Form3->Address) address += piece->Caption();
    EXPECT_NE(address.find('@'), std::string::npos) << address;
    EXPECT_TRUE(address.ends_with("example.org")) << address;
}

// The link's dotted mark goes round its text, a pixel clear of it, and leaves every pixel of the
// text as it was; it goes with the focus.
TEST_F(AboutBox, TheLinksMarkGoesRoundItsTextAndGoesWithTheFocus)
{
    Form3->Show();
    // Focus follows the active window, so the activation has to be processed before the focus is
    // checked or Tab is sent.
    Form3->widget()->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(hasFocusInWindow(*Form3->Button1));
    // Taken with the focus on OK, this is the reference both for the marked picture and for the
    // one after the focus has left the link.
    const QImage plain = grab(*Form3);
    pressKey(*Form3, UserKey::Tab);
    ASSERT_TRUE(hasFocusInWindow(*Form3->Label6));
    const QImage marked = grab(*Form3);
    const QRect text(Form3->Label6->Left(), Form3->Label6->Top(), Form3->Label6->Width(), Form3->Label6->Height());
    // Measured from the label's bounds. With a left edge at 10 the ring runs down column 8,
    // leaving column 9 clear.
    const QRect ring = text.adjusted(-2, -2, 2, 2);
    int top = 0, bottom = 0, left = 0, right = 0;
    // Each channel of the face is 192, and 255 - 192 = 63.
    const QRgb face = qRgb(192, 192, 192), dot = qRgb(63, 63, 63);  // the face inverted
    // The scan goes two pixels beyond the ring on each side and through its inside, so a stray dot
    // in either place is found.
    for (int y = ring.top() - 2; y <= ring.bottom() + 2; ++y)
        for (int x = ring.left() - 2; x <= ring.right() + 2; ++x) {
            // Inside the ring but not inside the ring shrunk by one: the outline, one pixel thick.
            const bool onRing = ring.contains(x, y) && !ring.adjusted(1, 1, -1, -1).contains(x, y);
            if (!onRing) {
                ASSERT_EQ(marked.pixel(x, y), plain.pixel(x, y)) << "at " << x << "," << y;
                continue;
            }
            // An unchanged pixel on the outline is a gap between dots; the counts below make sure
            // there are not too many.
            if (marked.pixel(x, y) == plain.pixel(x, y)) continue;
            EXPECT_EQ(plain.pixel(x, y), face);
            EXPECT_EQ(marked.pixel(x, y), dot);
            // Each comparison adds 0 or 1. A corner dot counts for both of its sides.
            top += y == ring.top();
            bottom += y == ring.bottom();
            left += x == ring.left();
            right += x == ring.right();
        }
    // About every second pixel has to be a dot. A ring 101 wide needs 50 along the top and 49
    // along the bottom, the one fewer allowing for where the pattern falls.
    EXPECT_GE(top, ring.width() / 2);
    EXPECT_GE(bottom, ring.width() / 2 - 1);
    EXPECT_GE(left, ring.height() / 2 - 1);
    EXPECT_GE(right, ring.height() / 2 - 1);
    pressKey(*Form3, UserKey::Tab);
    EXPECT_EQ(grab(*Form3), plain) << "back on OK, the mark is gone";
    Form3->Hide();
}

TEST_F(AboutBox, LinkAsksTheOpenerForTheUpdatePageEachTimeAndTheBoxStaysOpen)
{
    FakeOpener opener;
    openDevice();
    // Starts false, so the test fails if the callback never runs.
    bool stillOpen = false;
    release(*Form2->Shape16, [&](TForm& f) {
        click(*Form3->Label6);
        click(*Form3->Label6);
        // Read before OK is pressed: no result set means that neither click asked the box to
        // close.
        stillOpen = f.ModalResult() == mrNone && Form3->Visible();
        Form3->Button1->press();
    });
    EXPECT_TRUE(stillOpen);
    const auto calls = opener.waitForCalls(2);
    // Checked before the loop, which would pass without comparing anything if no call had come.
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& c : calls) EXPECT_EQ(c.arguments, std::vector<std::string>{linkAddress()});
    EXPECT_TRUE(linkAddress().starts_with("http://"));
    EXPECT_NE(linkAddress().find("example.org"), std::string::npos);
    EXPECT_TRUE(errors.empty());
}

TEST_F(AboutBox, LinkIsBlueOverItselfAndBlackOnlyOverTheBareBackgroundAcrossOpenings)
{
    openDevice();
    // The link starts in the system text colour, a different constant from the clBlack that a move
    // over the background sets.
    EXPECT_EQ(Form3->Label6->Font().color, clWindowText);
    release(*Form2->Shape16, [&](TForm&) {
        Form3->Label6->mouseMove({}, 4, 4);
        EXPECT_EQ(Form3->Label6->Font().color, clBlue);
        // Straight onto another control, then out of the box: still blue.
        Form3->Label2->mouseMove({}, 4, 4);
        Form3->Button1->mouseMove({}, 4, 4);
        EXPECT_EQ(Form3->Label6->Font().color, clBlue);
        // Closed with the link still blue, so the next opening shows whether the colour is kept.
        Form3->closeRequested();
    });
    // Starts black, so the blue expected afterwards can come only from the second opening.
    TColor atReopening = clBlack;
    release(*Form2->Shape16, [&](TForm&) {
        atReopening = Form3->Label6->Font().color;
        // Sent to the form itself, which stands for its bare background; the moves sent to Label2
        // and Button1 above leave the colour alone.
        Form3->mouseMove({}, 200, 90);
        EXPECT_EQ(Form3->Label6->Font().color, clBlack);
        Form3->Button1->press();
    });
    EXPECT_EQ(atReopening, clBlue);
    EXPECT_EQ(Form3->Label6->Font().color, clBlack) << "kept for the next opening";
}

TEST_F(AboutBox, OkEnterAndTheCloseBoxTurnTheSquareBlueAndThenTheSecondEffectPlays)
{
    openDevice();
    enum class By { Ok, EnterOnOk, CloseBox };
    for (const By by : {By::Ok, By::EnterOnOk, By::CloseBox}) {
        SCOPED_TRACE(by == By::Ok ? "OK" : by == By::EnterOnOk ? "Enter on OK" : "close box");
        // Emptied on each pass, or the sounds of the way tried before would be counted again.
        effects.clear();
        // These are filled in the callback while the box is open and compared once it has closed,
        // when the live values have already moved on.
        std::vector<std::string> effectsWhileOpen;
        TColor squareWhileOpen = clBlack;
        bool focusOnOk = false;
        release(*Form2->Shape16, [&](TForm&) {
            effectsWhileOpen = effects;
            squareWhileOpen = Form2->Shape16->brushColor();
            focusOnOk = hasFocusInWindow(*Form3->Button1);
            if (by == By::Ok) Form3->Button1->press();
            else if (by == By::EnterOnOk) typeKeys(*Form3->Button1, "\r");
            else Form3->closeRequested();
        });
        // Only the first sound has played at this point; the second must wait for the box to
        // close, whichever way that is done.
        EXPECT_EQ(effectsWhileOpen, std::vector<std::string>{"sons/bleep2.wav"});
        EXPECT_EQ(squareWhileOpen, clAqua);
        EXPECT_TRUE(focusOnOk);
        EXPECT_FALSE(Form3->Visible());
        EXPECT_EQ(Form2->Shape16->brushColor(), clBlue);
        EXPECT_EQ(effects, (std::vector<std::string>{"sons/bleep2.wav", "sons/pikachu.wav"}));
    }
}
