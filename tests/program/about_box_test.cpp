// The About box: its layout, the update link and its colour, and how it closes.
#include "dialogs/Unit3.h"
#include "dialogs/UpdatePage.h"
#include "support/FakeOpener.h"
#include "support/PanelFixture.h"
#include "support/UserInput.h"
#include "viewer/Unit2.h"

#include <string>

using namespace platform;

namespace {

using AboutBox = PanelTest;

struct Look {
    const char* name;
    TLabel* TForm3::*label;
    int left, top;
    TColor color;
    int height;  // character height in pixels
    bool bold, italic;
};

const Look looks[] = {
    {"Label1", &TForm3::Label1, 8, 137, clMaroon, 8, false, false},
    {"Label2", &TForm3::Label2, 8, 16, clNavy, 24, true, true},
    {"Label3", &TForm3::Label3, 18, 48, clGreen, 13, true, true},
    {"Label4", &TForm3::Label4, 8, 163, clWindowText, 11, false, false},
    {"Label5", &TForm3::Label5, 8, 179, clWindowText, 11, false, false},
    {"Label6", &TForm3::Label6, 8, 81, clWindowText, 11, false, false},
    {"Label7", &TForm3::Label7, 101, 137, clMaroon, 11, false, false},
    {"Label8", &TForm3::Label8, 107, 137, clMaroon, 11, false, false},
    {"Label9", &TForm3::Label9, 113, 137, clMaroon, 11, false, false},
    {"Label10", &TForm3::Label10, 118, 137, clMaroon, 11, false, false},
    {"Label11", &TForm3::Label11, 127, 137, clMaroon, 11, false, false},
    {"Label12", &TForm3::Label12, 146, 137, clMaroon, 11, false, false},
    {"Label13", &TForm3::Label13, 8, 117, clNavy, 11, false, false},
};

std::string linkAddress() { return std::string("http://") + UpdatePageAddress; }

} // namespace

TEST_F(AboutBox, LabelsSitWhereTheyShouldInTheirFontsAndColours)
{
    EXPECT_EQ(Form3->Caption(), "Sobre Talvero...");
    EXPECT_EQ(Form3->ClientWidth(), 255);
    EXPECT_EQ(Form3->ClientHeight(), 241);
    for (const Look& l : looks) {
        const TLabel& label = *(Form3->*l.label);
        SCOPED_TRACE(l.name);
        EXPECT_EQ(label.Name, l.name);
        EXPECT_EQ(label.Left(), l.left);
        EXPECT_EQ(label.Top(), l.top);
        EXPECT_EQ(label.Font().color, l.color) << colorName(label.Font().color);
        EXPECT_EQ(label.Font().height, -l.height);
        EXPECT_EQ(label.Font().bold, l.bold);
        EXPECT_EQ(label.Font().italic, l.italic);
        EXPECT_EQ(label.Font().name, "MS Sans Serif");
    }
    EXPECT_EQ(Form3->Label2->Caption(), "Talvero");
    EXPECT_EQ(Form3->Label3->Caption(), "Versão 3.01");
    EXPECT_EQ(Form3->Label6->Caption(), "Atualizar o Talvero na Ondravel");
    EXPECT_EQ(Form3->Label6->Cursor(), TCursor::crHandPoint);
    EXPECT_EQ(Form3->Label13->Caption(), "Contato:");
    EXPECT_EQ(Form3->Label7->Caption() + Form3->Label8->Caption() + Form3->Label9->Caption() + Form3->Label10->Caption(),
              "Vuma");
    EXPECT_EQ(Form3->Label12->Caption().back(), '.');
    EXPECT_EQ(Form3->Button1->Caption(), "&OK");
}

TEST_F(AboutBox, BadgeInItsFrameAndTheContactAddressSideBySide)
{
    EXPECT_EQ(Form3->Image1->Left(), 142);
    EXPECT_EQ(Form3->Image1->Top(), 8);
    EXPECT_EQ(Form3->Image1->Width(), 115);
    EXPECT_EQ(Form3->Image1->Height(), 45);
    EXPECT_FALSE(Form3->Image1->Picture().Empty());
    EXPECT_EQ(Form3->Bevel2->Left(), 141);
    EXPECT_EQ(Form3->Bevel2->Width(), 115);
    EXPECT_EQ(Form3->Bevel1->Left(), -2);
    EXPECT_EQ(Form3->Bevel1->Top(), 154);
    EXPECT_EQ(Form3->Bevel3->Top(), 104);

    std::string address;
    int right = 53;
    for (std::size_t i = 0; i < Form3->Address.size(); ++i) {
        const TLabel& piece = *Form3->Address[i];
        EXPECT_EQ(piece.Name, "Label" + std::to_string(14 + i));
        EXPECT_EQ(piece.Left(), right) << piece.Name;
        EXPECT_EQ(piece.Top(), 117);
        EXPECT_EQ(piece.Font().color, clTeal);
        right = piece.Left() + piece.Width();
        address += piece.Caption();
    }
    EXPECT_NE(address.find('@'), std::string::npos) << address;
    EXPECT_TRUE(address.ends_with("example.org")) << address;
}

TEST_F(AboutBox, LinkAsksTheOpenerForTheUpdatePageEachTimeAndTheBoxStaysOpen)
{
    FakeOpener opener;
    openDevice();
    bool stillOpen = false;
    release(*Form2->Shape16, [&](TForm& f) {
        click(*Form3->Label6);
        click(*Form3->Label6);
        stillOpen = f.ModalResult() == mrNone && Form3->Visible();
        Form3->Button1->press();
    });
    EXPECT_TRUE(stillOpen);
    const auto calls = opener.waitForCalls(2);
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& c : calls) EXPECT_EQ(c.arguments, std::vector<std::string>{linkAddress()});
    EXPECT_TRUE(linkAddress().starts_with("http://"));
    EXPECT_NE(linkAddress().find("example.org"), std::string::npos);
    EXPECT_TRUE(errors.empty());
}

TEST_F(AboutBox, LinkIsBlueOverItselfAndBlackOnlyOverTheBareBackgroundAcrossOpenings)
{
    openDevice();
    EXPECT_EQ(Form3->Label6->Font().color, clWindowText);
    release(*Form2->Shape16, [&](TForm&) {
        Form3->Label6->mouseMove({}, 4, 4);
        EXPECT_EQ(Form3->Label6->Font().color, clBlue);
        // Straight onto another control, then out of the box: still blue.
        Form3->Label2->mouseMove({}, 4, 4);
        Form3->Button1->mouseMove({}, 4, 4);
        EXPECT_EQ(Form3->Label6->Font().color, clBlue);
        Form3->closeRequested();
    });
    TColor atReopening = clBlack;
    release(*Form2->Shape16, [&](TForm&) {
        atReopening = Form3->Label6->Font().color;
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
        effects.clear();
        std::vector<std::string> effectsWhileOpen;
        TColor squareWhileOpen = clBlack;
        bool focusOnOk = false;
        release(*Form2->Shape16, [&](TForm& f) {
            effectsWhileOpen = effects;
            squareWhileOpen = Form2->Shape16->brushColor();
            focusOnOk = hasFocusInWindow(*Form3->Button1);
            typeKeys(*Form3->Button1, "\x1b");
            EXPECT_EQ(f.ModalResult(), mrNone) << "Esc does not close the box";
            if (by == By::Ok) Form3->Button1->press();
            else if (by == By::EnterOnOk) typeKeys(*Form3->Button1, "\r");
            else Form3->closeRequested();
        });
        EXPECT_EQ(effectsWhileOpen, std::vector<std::string>{"sons/bleep2.wav"});
        EXPECT_EQ(squareWhileOpen, clAqua);
        EXPECT_TRUE(focusOnOk);
        EXPECT_FALSE(Form3->Visible());
        EXPECT_EQ(Form2->Shape16->brushColor(), clBlue);
        EXPECT_EQ(effects, (std::vector<std::string>{"sons/bleep2.wav", "sons/pikachu.wav"}));
    }
}
