/*
 * Rounds by writing the value in fixed notation, then parsing it back.
 */
#include "common/extensions/double_ext.h"

#include <QString>

namespace DoubleExt {

double limitAfterPoint(double value, int places)
{
    return QString::number(value, 'f', places).toDouble();
}

} // namespace DoubleExt
