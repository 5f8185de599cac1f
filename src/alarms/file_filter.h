#pragma once

#include <QString>

namespace arkivo::alarms {

// A filter written "Kuvaus (*.a, *.b)|*.a; *.b|Kaikki (*.*)|*.*" in the form
// the file dialogs take. Each entry keeps its description as shown text and
// gets the real patterns appended in the form Qt reads them, blank-separated:
// "Kuvaus (*.a, *.b) (*.a *.b);;Kaikki (*.*) (*)". The dialogs show the
// description only (see platform::Dialogs). "*.*" means every file, with or
// without an extension.
QString dialogFilter(const QString& pairs);

} // namespace arkivo::alarms
