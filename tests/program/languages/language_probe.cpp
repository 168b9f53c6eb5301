// The program as it starts, in the language its environment gives, writing what its windows show
// one line each ("title=..."), for language_test.cpp. Run in a working folder that lacks
// figuras/002.jpg, so that the second entry reports its picture.
#include "app/Project1.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "platform/controls/Application.h"
#include "platform/controls/Timer.h"
#include "platform/controls/Translation.h"
#include "platform/audio/Sound.h"
#include "sound/Unit7.h"
#include "viewer/Unit2.h"

#include <QAccessible>
#include <QWidget>
#include <QCoreApplication>

#include <cstdio>
#include <string>

using namespace platform;

namespace {

std::string spoken(const TControl& c)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.widget());
    return a ? a->text(QAccessible::Name).toStdString() : "<none>";
}

void line(const char* key, const std::string& value)
{
    std::printf("%s=%s\n", key, value.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    VirtualClock clock;
    setClock(&clock);
    std::string error;
    setErrorReportHook([&error](const std::string&, const std::string& text) { error = text; });
    int rc = 0;
    {
        // As the main block does it: the toolkit, the language, then the windows.
        TApplication app(argc, argv);
        chooseLanguage();
        CreateForms();
        // The splash on screen, as the loop's start shows it; from then on a screen reader hears names.
        app.ShowMainForm();
        line("language", languageInUse());
        line("title", Form2->Caption());
        line("search", Form4->Caption());
        line("music", Form7->Caption());
        line("about", Form3->Caption());
        Form2->ListBox1->userSelect(0);
        line("type", Form2->Edit2->Text());
        line("evolution", Form2->Edit3->Text());
        line("lamp", spoken(*Form2->Shape1));
        line("face", spoken(*Form2->Image2));
        Form2->ListBox1->userSelect(132);
        line("eevee", Form2->Edit3->Text());
        Form2->ListBox1->userSelect(1);
        line("error", error);
        // Qt's own words, as an edit box's context menu shows them.
        line("toolkit", QCoreApplication::translate("QLineEdit", "&Copy").toStdString());
        rc = error.empty() ? 1 : 0;
    }
    setErrorReportHook(nullptr);
    setClock(nullptr);
    closeAudioOutput();
    return rc;
}
