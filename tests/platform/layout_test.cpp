// Layout tables: each row fills its window's member; the components die newest first and take
// their widgets with them.
#include "platform/controls/Form.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Layout.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Timer.h"

#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace platform;

namespace {

class TSampleForm : public TForm {
public:
    TSampleForm();
    TPanel* Panel1 = nullptr;
    TImage* Image1 = nullptr;
    TLabel* Label1 = nullptr;
    std::array<TImage*, 2> Icons{};
    TTimer* Timer1 = nullptr;
    ComponentSet components;
};

const FormSpec sampleSpec = {.caption = "Amostra", .clientWidth = 100, .clientHeight = 60, .border = TBorderStyle::bsDialog};

#define M(member) TALVERO_MEMBER(TSampleForm, member)
const ControlRow sampleRows[] = {
    {M(Panel1), .left = 0, .top = 0, .width = 100, .height = 60},
    {M(Image1), .left = 4, .top = 4, .width = 32, .height = 32, .parent = "Panel1", .picture = "MAINICON.ico"},
    {M(Label1), .left = 40, .top = 4, .parent = "Panel1", .caption = "texto"},
    {.name = "IconA", .into = into<&TSampleForm::Icons>(), .index = 0, .left = 40, .top = 20, .width = 8, .height = 8},
    {.name = "IconB", .into = into<&TSampleForm::Icons>(), .index = 1, .left = 50, .top = 20, .width = 8, .height = 8},
    {M(Timer1), .interval = 100, .enabled = false},
};
#undef M

TSampleForm::TSampleForm() : TForm(sampleSpec, "SampleForm")
{
    buildLayout(*this, sampleRows, components);
}

} // namespace

TEST(Layout, EveryRowFillsItsMemberWithItsKindAndPlace)
{
    TSampleForm f;
    ASSERT_NE(f.Panel1, nullptr);
    ASSERT_NE(f.Image1, nullptr);
    ASSERT_NE(f.Label1, nullptr);
    ASSERT_NE(f.Timer1, nullptr);
    EXPECT_EQ(f.Image1->Name, "Image1");
    EXPECT_EQ(f.Image1->Parent(), f.Panel1);
    EXPECT_EQ(f.Label1->Caption(), "texto");
    EXPECT_EQ(f.Icons[0]->Name, "IconA");
    EXPECT_EQ(f.Icons[1]->Left(), 50);
    EXPECT_EQ(f.Timer1->Interval(), 100u);
    EXPECT_EQ(f.Panel1->Controls().size(), 2u);
}

// The panel is older than the images on it: were it destroyed first, each image would unlink
// itself from freed memory (the address sanitizer build sees that).
TEST(Layout, ComponentsDieNewestFirstAndTakeTheirWidgets)
{
    auto f = std::make_unique<TSampleForm>();
    QPointer<QWidget> image = f->Image1->widget();
    QPointer<QWidget> panel = f->Panel1->widget();
    QPointer<QWidget> window = f->widget();
    f.reset();
    EXPECT_TRUE(image.isNull());
    EXPECT_TRUE(panel.isNull());
    EXPECT_TRUE(window.isNull());
}

TEST(Layout, AChildThatOutlivesItsParentIsLeftWithoutOne)
{
    TSampleForm f;
    auto panel = std::make_unique<TPanel>(&f, "Loose");
    auto child = std::make_unique<TLabel>(panel.get(), "Orphan");
    QPointer<QWidget> childWidget = child->widget();
    panel.reset();
    EXPECT_EQ(child->Parent(), nullptr);
    ASSERT_FALSE(childWidget.isNull());
    EXPECT_EQ(childWidget->parentWidget(), nullptr);
    child.reset();
    EXPECT_TRUE(childWidget.isNull());
}
