// Pictures of every window as the screen shows it, at the scale the run is given (QT_SCALE_FACTOR),
// for a person to compare by eye: scripts/window-shots.sh runs this at 100 %, 125 % and 200 %, into
// the folder TALVERO_SHOTS_DIR names. A tool, not a test: the windows are built as the tests build
// them (support/ProgramFixture.h), on the virtual clock.
#include "support/ProgramFixture.h"

#include "app/Unit1.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit6.h"
#include "platform/controls/Application.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/RadioGroup.h"
#include "sound/Unit7.h"
#include "viewer/Unit2.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <string>

using namespace platform;

namespace {

class WindowShots : public ProgramTest {
protected:
    void SetUp() override
    {
        const char* dir = std::getenv("TALVERO_SHOTS_DIR");
        ASSERT_TRUE(dir) << "TALVERO_SHOTS_DIR names no folder to write the pictures into";
        dir_ = dir;
        ProgramTest::SetUp();
    }
    void save(QWidget& w, const char* name)
    {
        QApplication::processEvents();
        const int percent = int(std::lround(qGuiApp->devicePixelRatio() * 100));
        const QString file = QDir(dir_).filePath(QString("%1-%2.png").arg(name).arg(percent));
        EXPECT_TRUE(w.grab().toImage().save(file)) << file.toStdString();
    }
    // A dialog as it stands open, with the keyboard focus where it first lands.
    void saveDialog(TForm& form, const char* name)
    {
        form.Show();
        form.widget()->activateWindow();
        save(*form.widget(), name);
        form.Hide();
    }
    QString dir_;
};

} // namespace

TEST_F(WindowShots, OfEveryWindow)
{
    Form1->widget()->activateWindow();
    save(*Form1->widget(), "splash");
    showViewer();
    Form2->widget()->activateWindow();
    Form2->ListBox1->setFocus();
    save(*Form2->widget(), "viewer-closed");
    openDevice();
    chooseEntry(24);
    advance(16);
    Form2->ListBox1->setFocus();
    save(*Form2->widget(), "viewer-open");

    saveDialog(*Form4, "search");
    saveDialog(*Form6, "gallery");
    saveDialog(*Form3, "about");
    Form7->RadioGroup1->setItemIndex(2);
    Form7->Button1->setEnabled(true);
    saveDialog(*Form7, "music");

    // The error box as the program raises it.
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(Application->Title()),
                    "Cannot create file save\\001.ico.", QMessageBox::Ok);
    box.show();
    box.activateWindow();
    save(box, "error-box");
}
