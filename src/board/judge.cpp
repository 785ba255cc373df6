#include "board/judge.h"
