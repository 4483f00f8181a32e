#include "Fenster.h"
