#include "board/start_keys.h"
