#pragma once
// The user's language: chosen once at start, then every text a window shows passes through it.
// The program's own texts (Portuguese, with a few English ones) are the source; a language without
// a translation of ours shows them as they are.
#include "platform/core/Translatable.h"

#include <string>
#include <vector>

namespace platform {

// The first of `uiLanguages` ("es-ES", "en", "C" ...), in the desktop's order, whose language we have a
// translation for, as given ("es-ES"); empty: none, the program's own texts.
std::string languageFor(const std::vector<std::string>& uiLanguages);

// Chooses the language from the desktop's, in the order Qt programs use (LANGUAGE, then LC_ALL,
// LC_MESSAGES, LANG), and loads its translations, ours and Qt's own. Once, at start, after the
// toolkit has started and before the first window is made.
void chooseLanguage();
// The same for one language ("en", "pt-BR"); empty or one we have no translation for: the
// program's own texts. For tests.
void useLanguage(const std::string& language);
// The language in use ("en"), empty while the program's own texts are.
const std::string& languageInUse();

// The wording of `text`, marked under `context`, in the language in use; `text` itself where
// there is none. Both UTF-8.
std::string translate(const char* context, const char* text);

// The built-in picture `file` ("SPLASH_TITLE.bmp") as drawn for the language in use
// ("SPLASH_TITLE-es.bmp") where the program carries one, else `file` itself.
std::string pictureInLanguage(const std::string& file);

} // namespace platform

// Gives a class tr(), translating under the class's name, as Qt's Q_DECLARE_TR_FUNCTIONS does
// (lupdate reads it as that): `TALVERO_TRANSLATED(TForm2)` at the top of the class.
#define TALVERO_TRANSLATED(Class)                                                             \
public:                                                                                       \
    static std::string tr(const char* text) { return ::platform::translate(#Class, text); } \
                                                                                              \
private:
