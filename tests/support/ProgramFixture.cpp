/*
 * Builds the program's forms for a test in a scratch copy of the data folder, with the clock, the
 * error boxes and the effect requests routed into the fixture's own fields. SetUp puts these in
 * place before the application and its windows exist, and TearDown undoes them in the opposite
 * order. The input helpers work through mouse events and virtual time, and the picture helpers
 * compare two grabs of a window pixel by pixel.
 */
#include "support/ProgramFixture.h"

#include "app/Project1.h"
#include "app/Unit1.h"
#include "platform/controls/Control.h"
#include "platform/audio/Sound.h"
#include "platform/audio/testing/AudioTesting.h"
#include "viewer/Unit2.h"

#include <QImage>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

void ProgramTest::SetUp()
{
    scratch = scratchDir_.emplace("talvero-test").path().string();
    previousDir_ = fs::current_path();
    fs::copy(fs::path(TALVERO_SOURCE_DIR) / "data", scratch, fs::copy_options::recursive);
    // From here on relative paths resolve inside the copy, so what a test writes or removes by
    // such a path leaves the source tree alone.
    fs::current_path(scratch);

    platform::setClock(&clock);
    platform::setErrorReportHook([this](const std::string& caption, const std::string& text) {
        errorCaption = caption;
        errors.push_back(text);
    });
    // The hooks capture `this`, so TearDown has to clear them before the fixture goes.
    platform::setEffectObserver([this](const std::string& path) { effects.push_back(path); });
    app_ = std::make_unique<platform::TApplication>();
    app_->Initialize();
    createWindows();
}

void ProgramTest::createWindows()
{
    CreateForms();
}

void ProgramTest::TearDown()
{
    app_.reset();
    platform::setEffectObserver(nullptr);
    platform::setErrorReportHook(nullptr);
    platform::setClock(nullptr);
    // Leaves the scratch folder before it is deleted, so the process is never left in a working
    // folder that is gone.
    fs::current_path(previousDir_);
    scratchDir_.reset();
}

void ProgramTest::writeFile(const std::string& path, const std::string& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void ProgramTest::removeFile(const std::string& path)
{
    // Takes a folder with all its content as well; a path that does not exist is no error.
    fs::remove_all(path);
}

std::string ProgramTest::readSourceFile(const std::string& relative) const
{
    std::ifstream in(fs::path(TALVERO_SOURCE_DIR) / relative, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void ProgramTest::doubleClick(platform::TControl& c)
{
    c.mouseDown(platform::TMouseButton::mbLeft, {}, 5, 5);
    c.mouseUp(platform::TMouseButton::mbLeft, {}, 5, 5, true);
    c.mouseDown(platform::TMouseButton::mbLeft, {}, 5, 5);
    c.dblClick();
    c.mouseUp(platform::TMouseButton::mbLeft, {}, 5, 5, true);
}

void ProgramTest::click(platform::TControl& c)
{
    c.mouseDown(platform::TMouseButton::mbLeft, {}, 2, 2);
    c.mouseUp(platform::TMouseButton::mbLeft, {}, 2, 2, true);
}

void ProgramTest::showViewer()
{
    advance(5500);
    // A failed ASSERT returns from this helper alone; the calling test runs on unless it checks
    // for the failure itself.
    ASSERT_TRUE(Form2->Visible());
}

void ProgramTest::openDevice()
{
    showViewer();
    doubleClick(*Form2->Image2);
    advance(200);
    ASSERT_TRUE(Form2->DeviceOpen);
}

void ProgramTest::chooseEntry(int index)
{
    Form2->ListBox1->userSelect(index);
}

QImage ProgramTest::grab(platform::TControl& c)
{
    return c.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

ProgramTest::Drawn ProgramTest::drawnBy(platform::TControl& c, platform::TControl& window)
{
    return changedBy(window, [&] { c.Hide(); }, [&] { c.Show(); });
}

ProgramTest::Drawn ProgramTest::changedBy(platform::TControl& window, const std::function<void()>& change,
                                          const std::function<void()>& undo)
{
    const QImage shown = grab(window);
    change();
    const QImage hidden = grab(window);
    undo();
    Drawn ink;
    ink.changed = QImage(shown.size(), QImage::Format_Grayscale8);
    ink.changed.fill(0);
    std::map<QRgb, int> counts;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != hidden.pixel(x, y)) {
                // The box starts null, and uniting a null rectangle with a pixel gives that pixel.
                // Changes at (3, 4) and (10, 6) end as a box 8 wide and 3 high.
                ink.box |= QRect(x, y, 1, 1);
                ++ink.pixels;
                ++counts[shown.pixel(x, y)];
                ink.changed.scanLine(y)[x] = 255;
            }
    int most = 0;
    // The map is ordered by colour value, so on a tie the lowest value wins. With no changed pixel
    // the colour stays 0 and the box null.
    for (const auto& [colour, n] : counts)
        if (n > most) most = n, ink.colour = colour;
    return ink;
}
