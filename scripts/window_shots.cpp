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
#include "platform/controls/Translation.h"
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
#include <utility>

using namespace platform;

namespace {

class WindowShots : public ProgramTest {
protected:
    void SetUp() override
    {
        const char* dir = std::getenv("TALVERO_SHOTS_DIR");
        ASSERT_TRUE(dir) << "TALVERO_SHOTS_DIR names no folder to write the pictures into";
        dir_ = dir;
        // The windows in that language (en, es, pt); none: the program's own texts.
        if (const char* language = std::getenv("TALVERO_SHOTS_LANGUAGE")) language_ = language;
        useLanguage(language_);
        ProgramTest::SetUp();
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        useLanguage("");
    }
    void save(QWidget& w, const char* name)
    {
        QApplication::processEvents();
        const int percent = int(std::lround(qGuiApp->devicePixelRatio() * 100));
        const QString language = language_.empty() ? QString() : QString::fromStdString("-" + language_);
        const QString file = QDir(dir_).filePath(QString("%1%2-%3.png").arg(name, language).arg(percent));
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
    std::string language_;
};

} // namespace

TEST_F(WindowShots, OfEveryWindow)
{
    Form1->widget()->activateWindow();
    save(*Form1->widget(), "splash");
    showViewer();
    Form2->widget()->activateWindow();
    save(*Form2->widget(), "viewer-closed");  // the keyboard on the face
    openDevice();
    // Pikachu; then the longest type and the longest evolution line in most languages.
    for (const auto& [entry, name] : {std::pair{24, "viewer-open"}, {144, "viewer-open-zapdos"}, {132, "viewer-open-eevee"}}) {
        chooseEntry(entry);
        advance(16);
        Form2->ListBox1->setFocus();
        save(*Form2->widget(), name);
    }
    Form2->Edit2->setFocus();
    save(*Form2->widget(), "viewer-type-box");

    saveDialog(*Form4, "search");
    saveDialog(*Form6, "gallery");
    saveDialog(*Form3, "about");
    Form3->Show();
    QApplication::setActiveWindow(Form3->widget());
    Form3->Label6->setFocus();
    save(*Form3->widget(), "about-link");
    Form3->Hide();
    Form7->RadioGroup1->setItemIndex(2);
    Form7->Button1->setEnabled(true);
    saveDialog(*Form7, "music");

    // The error box as the program raises it.
    const std::string text = errorReportText(fillIn(translate("Errors", "Cannot create file %1"), {"save\\001.ico"}));
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(Application->Title()), QString::fromStdString(text),
                    QMessageBox::Ok);
    box.show();
    box.activateWindow();
    save(box, "error-box");
}
