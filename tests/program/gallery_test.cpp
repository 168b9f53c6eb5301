// The icon gallery: its grid, tooltips and note, and clicking an icon into save/.
#include "catalogue/GalleryTable.h"
#include "dialogs/Unit6.h"
#include "platform/services/ProcessLimits.h"
#include "support/PanelFixture.h"
#include "support/TestFiles.h"
#include "support/UserInput.h"
#include "viewer/Unit2.h"

#include <QAccessible>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace platform;

namespace {

using testfiles::readFile;

// Drives the gallery window with simulated clicks and keys, grabs what it paints, and compares the
// results with GalleryIconTable and the icon files under resources. Expected bytes come from the
// source tree and written ones from the relative save folder, so a click is checked right through
// to the file. The tests read what the fixture gathers: effects for sounds, errors for reported
// failures, opened for dialogs. Work passed to release runs while the gallery is open; checks on
// what is left behind come after it returns.
std::string storedIcon(int number)
{
    return readFile(fs::path(TALVERO_SOURCE_DIR) / "resources" / GalleryIconFile(number));
}

// Icon numbers start at 1 but the array at 0, so image(54) is Image[53]; 0 is not a valid number.
TImage& image(int number) { return *Form6->Image[std::size_t(number - 1)]; }

using Gallery = PanelTest;

} // namespace

// As the user sees them: each icon drawn whole where its image lies, in rows of twelve that read
// in number order, none over another, all above the note; and each names its creature.
TEST_F(Gallery, ImagesLieOnTheGridWithTheirIconsHandCursorAndTooltips)
{
    EXPECT_EQ(Form6->Caption(), "Rezo-Ziviro");
    Form6->Show();
    const QImage shot = grab(*Form6);
    const Drawn note = drawnBy(*Form6->Bevel1, *Form6);
    std::vector<QRect> drawn;
    for (int n = 1; n <= GalleryIconCount; ++n) {
        TImage& i = image(n);
        SCOPED_TRACE("Image" + std::to_string(n));
        // A null picture stays null through the conversion, so the assertion below stops the test
        // before any pixel is read.
        const QImage icon = i.Picture().image().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(icon.isNull());
        int opaque = 0;
        // Only fully opaque pixels are compared, since the window's background shows through the
        // others. Icon pixel (x, y) must appear at (Left + x, Top + y), so a shifted or scaled
        // icon fails.
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                if (qAlpha(icon.pixel(x, y)) == 255) {
                    ++opaque;
                    ASSERT_EQ(shot.pixel(i.Left() + x, i.Top() + y), icon.pixel(x, y)) << x << "," << y;
                }
        // An icon with no opaque pixel would pass the loop above without a single comparison.
        EXPECT_GT(opaque, 0);
        drawn.push_back(drawnBy(i, *Form6).box);
        EXPECT_LT(drawn.back().bottom(), note.box.top()) << "above the note";
        EXPECT_EQ(i.Cursor(), TCursor::crHandPoint);
        // The tooltip names the creature the generator drew.
        EXPECT_EQ(i.tooltipText(), GalleryIconTable[std::size_t(n - 1)].Creature);
    }
    Form6->Hide();
    constexpr int kPerRow = 12;
    for (std::size_t k = 1; k < drawn.size(); ++k) {
        const QRect& before = drawn[k - 1];
        const QRect& at = drawn[k];
        // k counts from 0, so k = 12 is icon 13: it opens the second row and is measured against
        // drawn[0], the icon straight above it.
        if (k % kPerRow != 0) {
            EXPECT_GT(at.left(), before.right()) << "icon " << k + 1 << " right of icon " << k;
            EXPECT_LE(std::abs(at.center().y() - before.center().y()), 4) << "icon " << k + 1 << " on the row of " << k;
        } else {
            EXPECT_GT(at.top(), drawn[k - kPerRow].bottom()) << "icon " << k + 1 << " starts a row below";
            EXPECT_LT(at.left(), before.left()) << "icon " << k + 1 << " back at the left";
        }
        for (std::size_t j = 0; j < k; ++j) EXPECT_FALSE(at.intersects(drawn[j])) << k + 1 << " over " << j + 1;
    }
    EXPECT_EQ(image(1).tooltipText(), "Ekans");
    EXPECT_EQ(image(39).tooltipText(), "Farfetch'd");
    EXPECT_EQ(image(54).tooltipText(), "Nidoran (F)");
    EXPECT_EQ(image(84).tooltipText(), "Slowbro");
    // Icon 15 gets its tooltip by falling back to the window's hint, which is why the loop above
    // finds the table's name for it too.
    EXPECT_EQ(image(15).Hint(), "") << "image 15 has no hint of its own";
    EXPECT_EQ(image(15).tooltipText(), "Fearow") << "the window's hint";
    EXPECT_EQ(Form6->tooltipText(), "") << "the background between icons shows nothing";
}

TEST_F(Gallery, NoteInItsSunkenFrameAndTheSairButton)
{
    EXPECT_EQ(Form6->Label1->Caption(), "Para usar algum desses icones,");
    EXPECT_EQ(Form6->Label2->Caption(), "basta clicar em cima deles e");
    EXPECT_EQ(Form6->Label3->Caption(), "eles serão criados na pasta save");
    Form6->Show();
    const Drawn frame = drawnBy(*Form6->Bevel1, *Form6);
    const Drawn button = drawnBy(*Form6->Button1, *Form6);
    ASSERT_GT(frame.pixels, 0);
    // Starting from the frame's top lets the first label go through the same comparison as the two
    // after it; the labels must be listed from top to bottom.
    int previousBottom = frame.box.top();
    for (TLabel* l : {Form6->Label1, Form6->Label2, Form6->Label3}) {
        const Drawn line = drawnBy(*l, *Form6);
        ASSERT_GT(line.pixels, 0) << l->Name;
        // Inside the frame, one line under the other.
        EXPECT_TRUE(frame.box.adjusted(1, 1, -1, -1).contains(line.box)) << l->Name;
        EXPECT_GT(line.box.top(), previousBottom) << l->Name;
        previousBottom = line.box.bottom();
    }
    Form6->Hide();
    EXPECT_GT(button.box.left(), frame.box.right()) << "Sair lies right of the note";
    EXPECT_TRUE(QRect(0, 0, Form6->ClientWidth(), Form6->ClientHeight()).contains(button.box));
    EXPECT_EQ(Form6->Button1->Caption(), "&Sair");
    EXPECT_EQ(Form6->Button1->tooltipText(), "Sair do Rezo-Ziviro");
}

TEST_F(Gallery, ClickingEachImageWritesItsStoredIconUnderItsOwnNumber)
{
    effects.clear();
    // Every icon is written before any file is read back, so a click that landed in another icon's
    // file shows up as a mismatch.
    for (int n = 1; n <= GalleryIconCount; ++n) click(image(n));
    EXPECT_TRUE(errors.empty());
    for (int n = 1; n <= GalleryIconCount; ++n) {
        const std::string written = readFile(IconFilePath(n));
        EXPECT_EQ(written, storedIcon(n)) << IconFilePath(n);
        // Equality alone would also hold if both files were empty or cut short alike; the fixed
        // sizes rule that out.
        EXPECT_EQ(written.size(), GalleryIconTable[std::size_t(n - 1)].TwoImages ? 2998u : 2238u) << n;
    }
    EXPECT_EQ(IconFilePath(54), "save/054.ico");
    EXPECT_TRUE(effects.empty()) << "saving is silent";
}

TEST_F(Gallery, OpenFromThePanelSaveAndLeaveBySair)
{
    openDevice();
    effects.clear();
    // Both starting values differ from what is expected below, so the test fails if the callback
    // never runs.
    TColor whileOpen = clBlack;
    bool focusOnSair = false;
    release(*Form2->Shape14, [&](TForm&) {
        whileOpen = Form2->Shape14->brushColor();
        focusOnSair = hasFocusInWindow(*Form6->Button1);
        click(image(54));
        click(image(54));  // again: the same file, replaced
        Form6->Button1->press();
    });
    EXPECT_EQ(opened, std::vector<TForm*>{Form6});
    EXPECT_EQ(whileOpen, clAqua);
    EXPECT_TRUE(focusOnSair);
    EXPECT_FALSE(Form6->Visible());
    EXPECT_EQ(Form2->Shape14->brushColor(), clBlue);
    EXPECT_EQ(readFile("save/054.ico"), storedIcon(54));
    // Icon 54 is Nidoran (F), whose entry number is 29, so the two numberings lead to different
    // paths.
    EXPECT_FALSE(fs::exists("save/029.ico")) << "the icon number, not the entry number";
    // The one sound belongs to opening the gallery; two saves and Sair add none.
    EXPECT_EQ(effects, std::vector<std::string>{"sons/bleep2.wav"});
    EXPECT_TRUE(errors.empty());
}

TEST_F(Gallery, CloseBoxEnterAndSpaceOnSairAllTurnTheSquareBlue)
{
    openDevice();
    const std::function<void(TForm&)> closings[] = {
        [](TForm&) { Form6->closeRequested(); },
        [](TForm&) { typeKeys(*Form6->Button1, "\r"); },
        [](TForm&) { typeKeys(*Form6->Button1, " "); },
    };
    for (const auto& closing : closings) {
        release(*Form2->Shape14, closing);
        EXPECT_FALSE(Form6->Visible());
        EXPECT_EQ(Form2->Shape14->brushColor(), clBlue);
    }
    // A hidden gallery and a blue square would also be seen if nothing had opened; three recorded
    // openings show that each pass really ran.
    EXPECT_EQ(opened.size(), 3u);
}

TEST_F(Gallery, MissingSaveFolderIsReportedAndTheGalleryStaysUsable)
{
    openDevice();
    removeFile("save");
    bool openAfterError = false;
    release(*Form2->Shape14, [&](TForm& f) {
        click(image(1));
        openAfterError = f.ModalResult() == mrNone && Form6->Visible();
        EXPECT_FALSE(fs::exists("save")) << "no folder is created";
        fs::create_directory("save");
        // The folder is back within the same showing of the gallery, so this click proves recovery
        // without reopening it. The single error expected below is the first click's.
        click(image(1));
        Form6->Button1->press();
    });
    EXPECT_EQ(errors, std::vector<std::string>{"Cannot create file save/001.ico."});
    EXPECT_TRUE(openAfterError);
    EXPECT_EQ(readFile("save/001.ico"), storedIcon(1));
    EXPECT_EQ(Form2->Shape14->brushColor(), clBlue);
}

namespace {

// A limit on the size of the files the program writes (ulimit -f, in bytes here), under which an
// icon does not fit: nothing of it, or a part.
struct SizeLimit {
    const char* name;
    rlim_t bytes;
    // GoogleTest finds this by argument-dependent lookup and prints the name in place of the
    // struct's raw bytes.
    friend void PrintTo(const SizeLimit& l, std::ostream* os) { *os << l.name; }
};

// Directory iteration has no set order, so the names are sorted to let two listings be compared
// with ==.
std::vector<std::string> names(const fs::path& folder)
{
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(folder)) found.push_back(e.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
}

class GallerySizeLimitDeathTest : public PanelTest, public ::testing::WithParamInterface<SizeLimit> {};

} // namespace

// Over the limit a write fails with EFBIG rather than the process dying of SIGXFSZ: the usual box,
// and nothing left behind. In a child, as the program itself readies its limits at start.
TEST_P(GallerySizeLimitDeathTest, IsReportedAsAnyFailedWriteAndLeavesNoTemporaryFile)
{
    // The threadsafe style runs the test binary anew for the child, which repeats the fixture's
    // set-up and the lines above the death test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const rlim_t bytes = GetParam().bytes;
    // With a limit at or above the icon's size the write would succeed and the test would prove
    // nothing.
    ASSERT_LT(bytes, storedIcon(5).size());
    // The lowered limit stays in the child. Exit 2 means the limits were not readied, 3 that the
    // new one was refused, 5 that the folder's names changed, and 10 plus the number of errors
    // that the reports were wrong: no report at all gives 10.
    EXPECT_EXIT(
        {
            if (!prepareProcessLimits("talvero").empty()) _exit(2);
            openDevice();
            const auto before = names("save");
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = bytes;
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
            release(*Form2->Shape14, [&](TForm&) { click(image(5)); });
            // The child's stderr is a file under the same limit: its status says what went wrong.
            if (errors != std::vector<std::string>{"Cannot create file save/005.ico."}) _exit(10 + int(errors.size()));
            _exit(names("save") == before ? 0 : 5);
        },
        ::testing::ExitedWithCode(0), "");
}

// The names become test name suffixes, so they must be unique and free of spaces. 1024 bytes lets
// a write begin but not finish, as the smaller icon size is 2238.
INSTANTIATE_TEST_SUITE_P(Limits, GallerySizeLimitDeathTest,
                         ::testing::Values(SizeLimit{"NothingFits", 0}, SizeLimit{"OneKilobyteFits", 1024}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Gallery, ScreenReaderNamesEachIconAfterItsCreature)
{
    auto nameOf = [](const TControl& c) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.widget());
        return a ? a->text(QAccessible::Name).toStdString() : "<none>";
    };
    EXPECT_EQ(nameOf(image(1)), "Ekans");
    EXPECT_EQ(nameOf(image(15)), "Fearow") << "the window's hint, as its tooltip";
    EXPECT_EQ(nameOf(*Form6->Button1), "Sair do Rezo-Ziviro") << "its hint";
}
