#pragma once

class QTranslator;

// Asks for Qt's own texts (buttons, menus, dialogs) in Italian (Italy); where a text has no translation,
// Qt's US English stands. Returns whether the Italian texts were found; the translator must outlive their use.
bool installItalianTexts(QTranslator& translator);
