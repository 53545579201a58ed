#include "runtime/runtime.h"

#include "runtime/random_generator.h"

QString applicationTitle() { return QStringLiteral("Генератор лотерейных номеров"); }

float Runtime::Rnd() { return belowOne(uniform()); }
