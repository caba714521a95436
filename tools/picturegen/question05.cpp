#include "pictures.h"
#include "ground.h"

QImage drawQuestion5()
{
    return ditheredGround(QSize(494, 306));
}
