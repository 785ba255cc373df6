#include "board/solution.h"
