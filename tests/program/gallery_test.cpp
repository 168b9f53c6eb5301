// The icon gallery: its grid, tooltips and note, and clicking an icon into save/.
#include "dialogs/Unit6.h"
#include "support/PanelFixture.h"
#include "support/TestFiles.h"
#include "support/UserInput.h"
#include "tools/GalleryIcons.h"
#include "viewer/Unit2.h"

#include <QAccessible>
#include <QWidget>

#include <filesystem>

namespace fs = std::filesystem;
using namespace platform;

namespace {

using testfiles::readFile;

std::string storedIcon(int number)
{
    return readFile(fs::path(TALVERO_SOURCE_DIR) / "resources" / testfiles::galleryIconResource(number));
}

TImage& image(int number) { return *Form6->Image[std::size_t(number - 1)]; }

using Gallery = PanelTest;

} // namespace

TEST_F(Gallery, ImagesLieOnTheGridWithTheirIconsHandCursorAndTooltips)
{
    EXPECT_EQ(Form6->Caption(), "Rezo-Ziviro");
    EXPECT_EQ(Form6->ClientWidth(), 502);
    EXPECT_EQ(Form6->ClientHeight(), 372);
    for (int n = 1; n <= GalleryIconCount; ++n) {
        const TImage& i = image(n);
        SCOPED_TRACE("Image" + std::to_string(n));
        EXPECT_EQ(i.Name, "Image" + std::to_string(n));
        EXPECT_EQ(i.Left(), 16 + 40 * ((n - 1) % 12));
        EXPECT_EQ(i.Top(), 8 + 40 * ((n - 1) / 12));
        EXPECT_EQ(i.Width(), 32);
        EXPECT_EQ(i.Height(), 32);
        EXPECT_EQ(i.Cursor(), TCursor::crHandPoint);
        EXPECT_FALSE(i.Picture().Empty());
        // The tooltip names the creature the generator drew.
        EXPECT_EQ(i.tooltipText(), artgen::GalleryIcons[std::size_t(n - 1)].creature);
    }
    EXPECT_EQ(image(1).tooltipText(), "Ekans");
    EXPECT_EQ(image(39).tooltipText(), "Farfetch'd");
    EXPECT_EQ(image(54).tooltipText(), "Nidoran (F)");
    EXPECT_EQ(image(84).tooltipText(), "Slowbro");
    EXPECT_EQ(image(15).Hint(), "") << "image 15 has no hint of its own";
    EXPECT_EQ(image(15).tooltipText(), "Fearow") << "the window's hint";
    EXPECT_EQ(Form6->tooltipText(), "") << "the background between icons shows nothing";
}

TEST_F(Gallery, NoteInItsSunkenFrameAndTheSairButton)
{
    EXPECT_EQ(Form6->Bevel1->Left(), 23);
    EXPECT_EQ(Form6->Bevel1->Top(), 296);
    EXPECT_EQ(Form6->Bevel1->Width(), 176);
    EXPECT_EQ(Form6->Bevel1->Height(), 61);
    EXPECT_EQ(Form6->Label1->Caption(), "Para usar algum desses icones,");
    EXPECT_EQ(Form6->Label2->Caption(), "basta clicar em cima deles e");
    EXPECT_EQ(Form6->Label3->Caption(), "eles serão criados na pasta save");
    for (const TLabel* l : {Form6->Label1, Form6->Label2, Form6->Label3}) {
        EXPECT_EQ(l->Left(), 32);
        // Inside the frame.
        EXPECT_GT(l->Top(), Form6->Bevel1->Top());
        EXPECT_LE(l->Top() + l->Height(), Form6->Bevel1->Top() + Form6->Bevel1->Height());
        EXPECT_LE(l->Left() + l->Width(), Form6->Bevel1->Left() + Form6->Bevel1->Width());
    }
    EXPECT_EQ(Form6->Button1->Caption(), "&Sair");
    EXPECT_EQ(Form6->Button1->tooltipText(), "Sair do Rezo-Ziviro");
    EXPECT_EQ(Form6->Button1->Left(), 216);
    EXPECT_EQ(Form6->Button1->Top(), 328);
}

TEST_F(Gallery, ClickingEachImageWritesItsStoredIconUnderItsOwnNumber)
{
    effects.clear();
    for (int n = 1; n <= GalleryIconCount; ++n) click(image(n));
    EXPECT_TRUE(errors.empty());
    for (int n = 1; n <= GalleryIconCount; ++n) {
        const std::string written = readFile(IconFilePath(n));
        EXPECT_EQ(written, storedIcon(n)) << IconFilePath(n);
        EXPECT_EQ(written.size(), artgen::GalleryIcons[std::size_t(n - 1)].twoImages ? 2998u : 2238u) << n;
    }
    EXPECT_EQ(IconFilePath(54), "save/054.ico");
    EXPECT_TRUE(effects.empty()) << "saving is silent";
}

TEST_F(Gallery, OpenFromThePanelSaveAndLeaveBySair)
{
    openDevice();
    effects.clear();
    TColor whileOpen = clBlack;
    bool focusOnSair = false;
    release(*Form2->Shape14, [&](TForm& f) {
        whileOpen = Form2->Shape14->brushColor();
        focusOnSair = hasFocusInWindow(*Form6->Button1);
        click(image(54));
        click(image(54));  // again: the same file, replaced
        typeKeys(*Form6->Button1, "\x1b");
        EXPECT_EQ(f.ModalResult(), mrNone) << "Esc does not close the gallery";
        Form6->Button1->press();
    });
    EXPECT_EQ(opened, std::vector<TForm*>{Form6});
    EXPECT_EQ(whileOpen, clAqua);
    EXPECT_TRUE(focusOnSair);
    EXPECT_FALSE(Form6->Visible());
    EXPECT_EQ(Form2->Shape14->brushColor(), clBlue);
    EXPECT_EQ(readFile("save/054.ico"), storedIcon(54));
    EXPECT_FALSE(fs::exists("save/029.ico")) << "the icon number, not the entry number";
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
        click(image(1));
        Form6->Button1->press();
    });
    EXPECT_EQ(errors, std::vector<std::string>{"Cannot create file save/001.ico."});
    EXPECT_TRUE(openAfterError);
    EXPECT_EQ(readFile("save/001.ico"), storedIcon(1));
    EXPECT_EQ(Form2->Shape14->brushColor(), clBlue);
}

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
