// The numbered run-time interface texts (pop-ups, file dialog titles, splash labels, tips,
// default names), looked up in the translation context "InternalTraduction".
#pragma once

#include <QString>
#include <QtGlobal>

// Ids 0 to 112 carry texts, 113 is an empty row (null text, no warning); any other id
// logs "Bad traduction index: <id>" and gives a null string. GUI thread.
QString tr_(qint32 id);

// Registers the compiled-in translation files (":/Translations/Translations/linguist_<lang>.qm",
// lang one of de, en, es, fr, it, nl, zh_CN). Call once before loading a translator.
void initCoreResources();
