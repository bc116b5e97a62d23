/*
 * Gives each new instance a random id from Random::between.
 */
#include "VantelLib/MyClass.h"

#include "VantelLib/Random.h"

namespace VantelLib {
void MyClass::construct() { id = Random::between(1, 1000000); }
}  // namespace VantelLib
