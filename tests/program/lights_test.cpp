/*
 * Steps a virtual clock through the device's lamp sequence and compares the shapes' brush colours
 * with the viewer's lit and dim constants. A double click on the viewer's picture opens or closes
 * the device, which starts or ends the four-timer chain behind the lens, red, yellow and green
 * lamps. The entry lamp is checked apart from that chain, because it starts with the first chosen
 * entry and outlives a closing. Two timer handlers are also called directly, with no clock
 * involved.
 */
#include "support/ProgramFixture.h"
#include "viewer/Unit2.h"

#include <string>

using namespace platform;

namespace {

class Lights : public ProgramTest {
protected:
    // Which of lens, red, yellow, green are bright: "LRYG" with '.' for dim.
    std::string bright() const
    {
        // A colour that is neither the lit nor the dim one gives '?', so a wrong brush fails the
        // string comparison instead of passing as dim.
        const auto state = [](const TShape* light, TLightColors colors, char lit) {
            return light->brushColor() == colors.Lit ? lit : light->brushColor() == colors.Dim ? '.' : '?';
        };
        return {state(Form2->Shape11, LensLight, 'L'), state(Form2->Shape7, RedLight, 'R'),
                state(Form2->Shape8, YellowLight, 'Y'), state(Form2->Shape9, GreenLight, 'G')};
    }
    int enabledChainTimers() const
    {
        return int(Form2->Timer1->Enabled()) + Form2->Timer2->Enabled() + Form2->Timer3->Enabled() +
               Form2->Timer4->Enabled();
    }
};

} // namespace

TEST_F(Lights, TheChainRunsTwoHundredMillisecondsApart)
{
    showViewer();
    doubleClick(*Form2->Image2);
    // One entry per 200 ms: the lamps light in order, then go out in the same order. Index 8 (1600
    // ms) is dark again and index 9 shows the cycle restarting.
    const char* expected[] = {"....", "L...", "LR..", "LRY.", "LRYG", ".RYG", "..YG", "...G", "....", "L..."};
    for (int step = 0; step < 10; ++step) {
        EXPECT_EQ(bright(), expected[step]) << "at " << step * 200 << " ms";
        EXPECT_EQ(enabledChainTimers(), 1) << "exactly one timer of the chain runs";
        advance(100);
        EXPECT_EQ(bright(), expected[step]) << "halfway after " << step * 200 << " ms";
        advance(100);
    }
}

TEST_F(Lights, ASecondOpeningWithin200msStartsNoSecondChain)
{
    showViewer();
    doubleClick(*Form2->Image2);
    advance(120);
    // This falls inside the first 200 ms and must neither restart nor stop the chain: the lens
    // still lights 200 ms after the first double click, and 1400 ms after it is step 7, "...G".
    doubleClick(*Form2->Image2);
    advance(80);
    EXPECT_EQ(bright(), "L...");
    advance(1200);
    EXPECT_EQ(bright(), "...G");
    EXPECT_EQ(enabledChainTimers(), 1);
}

TEST_F(Lights, ClosingMidChainLeavesAllDimAndReopeningStartsFromDim)
{
    openDevice();
    advance(300);  // 500 ms after opening: lens and red are bright
    ASSERT_EQ(bright(), "LR..");
    doubleClick(*Form2->Image2);
    EXPECT_EQ(bright(), "....");
    EXPECT_EQ(enabledChainTimers(), 0);
    advance(1000);
    EXPECT_EQ(bright(), "....");
    doubleClick(*Form2->Image2);
    advance(199);
    EXPECT_EQ(bright(), "....");
    advance(1);
    EXPECT_EQ(bright(), "L...") << "the lens lamp is the first to change";
}

TEST_F(Lights, TheEntryLampBlinksFromTheFirstChoiceOnAlsoWhileClosed)
{
    openDevice();
    advance(5000);
    EXPECT_EQ(Form2->Shape10->brushColor(), EntryLamp.Dim) << "not started before a choice";
    chooseEntry(4);
    advance(999);
    EXPECT_EQ(Form2->Shape10->brushColor(), EntryLamp.Dim);
    advance(1);
    EXPECT_EQ(Form2->Shape10->brushColor(), EntryLamp.Lit);
    doubleClick(*Form2->Image2);
    advance(1000);
    EXPECT_EQ(Form2->Shape10->brushColor(), EntryLamp.Dim) << "it goes on while the device is closed";
    // The lamp went dim 2000 ms after the first choice. If this choice restarted the interval, the
    // check right at 3000 ms could not tell, but a skipped or doubled toggle would show as dim.
    chooseEntry(5);  // choosing again keeps its running interval
    advance(1000);
    EXPECT_EQ(Form2->Shape10->brushColor(), EntryLamp.Lit);
}

TEST_F(Lights, AColourOtherThanTheDimOneTurnsDimAtTheNextToggle)
{
    openDevice();
    Form2->Shape10->setBrushColor(clPurple);
    // The handler compares with the dim colour alone: dim becomes lit, and anything else, purple
    // included, becomes dim.
    Form2->Timer6Timer(Form2->Timer6);
    EXPECT_EQ(Form2->Shape10->brushColor(), EntryLamp.Dim);
    Form2->Shape7->setBrushColor(clWhite);
    Form2->Timer2Timer(Form2->Timer2);
    EXPECT_EQ(Form2->Shape7->brushColor(), RedLight.Dim);
}
