/*
 * Clears the shared liveness flag that earlier guards and weak pointers read.
 */
#include "WObject.h"

WObject::~WObject() {
    *alive_ = false;
}
