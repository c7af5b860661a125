// Framework texts.
#include "shell/testi.h"

// Keeps the quit wording in five languages, in LangText's fixed order.
const LangText t0000end{"Esci", "Quit", "Quitter", "Beenden", "Salir"};
