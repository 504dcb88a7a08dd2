// The results of a tide analysis handed to the tide prediction: a new
// prediction station at the analysed place with one constant per result.
#pragma once

#include <QString>

#include <functional>

// Creates the station of the analysis `anmid` in its study and copies its
// results, in one transaction. When a prediction station of that study lies
// within 0.0001 degree, `confirma` is asked first (false: nothing is written
// and the result is empty). Each constant is written in its own savepoint:
// those that fail are named in the result ("Não foi possível copiar a(s)
// constante(s): %s"), otherwise the result is "Cópia concluída com
// sucesso.". Any other failure rolls everything back and raises.
QString CopiaConstantesPrevisao(int anmid, const std::function<bool(const QString&)>& confirma);
