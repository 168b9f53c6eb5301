// The program in the desktop's language: the real program started under each locale reads its
// windows back (languages/language_probe.cpp), and the read-me pad opens the user's read-me.
#include "support/FakeOpener.h"
#include "support/PanelFixture.h"
#include "support/TestFiles.h"

#include "app/Unit1.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit6.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/Translation.h"
#include "sound/Unit7.h"
#include "viewer/Unit2.h"

#include <QCoreApplication>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// What the probe writes, key by key; a probe that hangs is stopped after a bound.
std::map<std::string, std::string> startUnder(const std::string& environment, const fs::path& folder)
{
    const std::string command = "cd '" + folder.string() + "' && env -u LANGUAGE -u LC_ALL -u LC_MESSAGES " +
                                environment + " QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy timeout 60 " +
                                TALVERO_BINARY_DIR "/tests/talvero_language_probe 2>/dev/null";
    std::map<std::string, std::string> shown;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return shown;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) {
        std::string line(buf);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        const auto eq = line.find('=');
        if (eq != std::string::npos) shown[line.substr(0, eq)] = line.substr(eq + 1);
    }
    shown["status"] = std::to_string(pclose(p));
    return shown;
}

struct Row {
    const char* environment;
    const char* title;
    const char* search;
    const char* music;
    const char* about;
    const char* type;       // Bulbasaur's
    const char* evolution;  // Bulbasaur's, then Eevee's
    const char* eevee;
    const char* error;      // a picture that cannot be opened
    const char* lamp;       // Bulbasaur's first lamp, as a screen reader hears it
    const char* face;
    const char* toolkit;    // Qt's own "&Copy"
};

// The program's own texts, where no translation of ours applies, and a Portuguese desktop's: the
// same but for the English ones.
#define WINDOWS "Talvero Versão 3.01", "Procurar", "Som", "Sobre Talvero...", "Planta e Veneno", \
    "Ivysaur e Venusaur", "Jolteon ou Vaporeon ou Flareon"
#define OWN WINDOWS, "Cannot open file figuras/002.jpg.", "Poder: amarelo", "Abrir"
#define PORTUGUESE WINDOWS, "Não foi possível abrir o arquivo figuras/002.jpg.", "Poder: amarelo", "Abrir"

const Row rows[] = {
    {"LANG=C.UTF-8", OWN, "&Copy"},
    {"LANG=POSIX", OWN, "&Copy"},
    {"LANG=", OWN, "&Copy"},
    // A language we have no translation for: our own texts, and Qt's as they are without one.
    {"LANG=ja_JP.UTF-8", OWN, "&Copy"},
    // Portuguese: the same, but for the few texts that are English. Qt has no catalogue for Portugal.
    {"LANG=pt_BR.UTF-8", PORTUGUESE, "&Copiar"},
    {"LANG=pt_PT.UTF-8", PORTUGUESE, "&Copy"},
    {"LANG=en_US.UTF-8", "Talvero Version 3.01", "Search", "Sound", "About Talvero...", "Grass and Poison",
     "Ivysaur and Venusaur", "Jolteon or Vaporeon or Flareon", "Cannot open file figuras/002.jpg.",
     "Power: yellow", "Open", "&Copy"},
    {"LANG=es_ES.UTF-8", "Talvero Versión 3.01", "Buscar", "Sonido", "Acerca de Talvero...", "Planta y Veneno",
     "Ivysaur y Venusaur", "Jolteon o Vaporeon o Flareon", "No se puede abrir el archivo figuras/002.jpg.",
     "Poder: amarillo", "Abrir", "&Copiar"},
    // LANGUAGE forces one, and its list is taken in order, past a language we lack.
    {"LANG=en_US.UTF-8 LANGUAGE=es", "Talvero Versión 3.01", "Buscar", "Sonido", "Acerca de Talvero...",
     "Planta y Veneno", "Ivysaur y Venusaur", "Jolteon o Vaporeon o Flareon",
     "No se puede abrir el archivo figuras/002.jpg.", "Poder: amarillo", "Abrir", "&Copiar"},
    {"LANG=es_ES.UTF-8 LANGUAGE=ja:en", "Talvero Version 3.01", "Search", "Sound", "About Talvero...",
     "Grass and Poison", "Ivysaur and Venusaur", "Jolteon or Vaporeon or Flareon",
     "Cannot open file figuras/002.jpg.", "Power: yellow", "Open", "&Copy"},
};

#undef PORTUGUESE
#undef OWN
#undef WINDOWS

} // namespace

TEST(Languages, TheProgramStartedUnderEachLocaleShowsItsLanguage)
{
    testfiles::ScratchDir folder("talvero-language");
    fs::copy(fs::path(TALVERO_SOURCE_DIR) / "data", folder.path(), fs::copy_options::recursive);
    fs::remove(folder.path() / "figuras/002.jpg");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.environment);
        auto shown = startUnder(r.environment, folder.path());
        EXPECT_EQ(shown["status"], "0");
        EXPECT_EQ(shown["title"], r.title);
        EXPECT_EQ(shown["search"], r.search);
        EXPECT_EQ(shown["music"], r.music);
        EXPECT_EQ(shown["about"], r.about);
        EXPECT_EQ(shown["type"], r.type);
        EXPECT_EQ(shown["evolution"], r.evolution);
        EXPECT_EQ(shown["eevee"], r.eevee);
        EXPECT_EQ(shown["error"], r.error);
        EXPECT_EQ(shown["lamp"], r.lamp);
        EXPECT_EQ(shown["face"], r.face);
        EXPECT_EQ(shown["toolkit"], r.toolkit);
    }
}

TEST(Languages, TheFirstOfTheDesktopsLanguagesThatWeHaveWins)
{
    const struct {
        std::vector<std::string> ui;
        const char* chosen;
    } cases[] = {
        {{}, ""},
        {{"C"}, ""},
        {{"ja-JP", "ja"}, ""},
        {{"pt-PT", "pt"}, "pt-PT"},
        {{"ja", "es-MX", "en"}, "es-MX"},
        {{"en_GB"}, "en_GB"},
        {{"fr-FR", "de"}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(languageFor(c.ui), c.chosen) << testing::PrintToString(c.ui);
}

// The splash title's version line is lettering in a picture: drawn once for each language that
// words it otherwise.
TEST(Languages, BuiltInPicturesAreTheLanguagesWhereTheProgramCarriesOne)
{
    const struct {
        const char* language;
        const char* title;
    } cases[] = {
        {"", "SPLASH_TITLE.bmp"}, {"pt", "SPLASH_TITLE.bmp"}, {"en", "SPLASH_TITLE-en.bmp"}, {"es-ES", "SPLASH_TITLE-es.bmp"}};
    for (const auto& c : cases) {
        useLanguage(c.language);
        EXPECT_EQ(pictureInLanguage("SPLASH_TITLE.bmp"), c.title) << c.language;
        EXPECT_EQ(pictureInLanguage("BITMAP_1.bmp"), "BITMAP_1.bmp") << c.language;
    }
    useLanguage("");
}

namespace {

class LanguageReadme : public PanelTest {
protected:
    void TearDown() override
    {
        useLanguage("");
        PanelTest::TearDown();
    }
    std::string opened(const std::string& language)
    {
        useLanguage(language);
        FakeOpener opener;
        release(*Form2->Shape18);
        const auto calls = opener.waitForCalls(1);
        return calls.empty() || calls[0].arguments.empty() ? "<none>" : calls[0].arguments[0];
    }
};

} // namespace

// The user's read-me where the working folder has one, else the program's own.
TEST_F(LanguageReadme, OpensTheOneInTheUsersLanguageWhereThereIsOne)
{
    openDevice();
    removeFile("readme-en.txt");
    writeFile("./readme-es.txt", "Léame\n");
    EXPECT_EQ(opened("es"), "readme-es.txt");
    EXPECT_EQ(opened("en"), "readme.txt") << "no English read-me here";
    writeFile("./readme-pt.txt", "");
    EXPECT_EQ(opened(""), "readme.txt") << "the program's own texts, its own read-me";
    EXPECT_EQ(Form2->Shape18->Hint(), "Readme") << "the windows keep the language they were made in";
    EXPECT_TRUE(errors.empty());
}

namespace {

// The program built in English, as a user of an English desktop gets it.
class EnglishProgram : public ProgramTest {
protected:
    void createWindows() override
    {
        useLanguage("en");
        ProgramTest::createWindows();
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        useLanguage("");
    }
};

std::string unescaped(std::string t)
{
    const std::pair<const char*, const char*> entities[] = {
        {"&apos;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    for (const auto& [from, to] : entities)
        for (std::size_t at; (at = t.find(from)) != std::string::npos;) t.replace(at, std::string(from).size(), to);
    return t;
}

// The sources the English file words otherwise, by context: a window that still shows one of its
// own shows a text that did not pass through the translation layer, or passed under another name.
std::map<std::string, std::set<std::string>> wordedOtherwiseInEnglish()
{
    std::ifstream in(fs::path(TALVERO_SOURCE_DIR) / "translations/talvero_en.ts");
    std::stringstream file;
    file << in.rdbuf();
    const std::string text = file.str();
    // A context's name, or one of its messages with its translation.
    const std::regex entry("<name>([^<]*)</name>|<source>([^<]*)</source>\\s*<translation>([^<]*)</translation>");
    std::map<std::string, std::set<std::string>> sources;
    std::string name;
    for (std::sregex_iterator m(text.begin(), text.end(), entry), end; m != end; ++m) {
        if ((*m)[1].matched) name = (*m)[1];
        else if ((*m)[2] != (*m)[3]) sources[name].insert(unescaped((*m)[2]));
    }
    return sources;
}

void collect(const TControl& c, std::vector<std::string>& texts)
{
    texts.push_back(c.Hint());
    texts.push_back(c.SpokenName());
    if (auto* l = dynamic_cast<const TLabel*>(&c)) texts.push_back(l->Caption());
    if (auto* b = dynamic_cast<const TButton*>(&c)) texts.push_back(b->Caption());
    if (auto* b = dynamic_cast<const TSpeedButton*>(&c)) texts.push_back(b->Caption());
    if (auto* r = dynamic_cast<const TRadioGroup*>(&c)) {
        texts.push_back(r->Caption());
        texts.insert(texts.end(), r->Items().begin(), r->Items().end());
    }
    if (auto* w = dynamic_cast<const TWinControl*>(&c))
        for (const TControl* child : w->Controls()) collect(*child, texts);
}

} // namespace

TEST_F(EnglishProgram, NoWindowShowsAnOwnTextThatEnglishWordsOtherwise)
{
    auto otherwise = wordedOtherwiseInEnglish();
    ASSERT_GT(otherwise["TForm2"].size(), 20u);
    openDevice();
    chooseEntry(0);
    for (const std::string& t : {Form2->Edit2->Text(), Form2->Edit3->Text()})
        EXPECT_FALSE(otherwise["CreatureTable"].count(t)) << "\"" << t << "\" is not in English";
    const std::pair<TForm*, const char*> windows[] = {{Form1, "TForm1"}, {Form2, "TForm2"}, {Form3, "TForm3"},
                                                      {Form4, "TForm4"}, {Form6, "TForm6"}, {Form7, "TForm7"}};
    for (const auto& [form, context] : windows) {
        std::vector<std::string> texts = {form->Caption()};
        collect(*form, texts);
        for (const std::string& t : texts)
            EXPECT_FALSE(otherwise[context].count(t)) << context << ": \"" << t << "\" is not in English";
    }
    EXPECT_EQ(Form2->Edit2->Text(), "Grass and Poison");
    EXPECT_EQ(Form2->Shape13->Hint(), "Search");
}
