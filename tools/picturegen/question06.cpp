#include "pictures.h"
#include "ground.h"

QImage drawQuestion6()
{
    return flatGround(QSize(774, 354), 0xFFFFFFFF);
}
