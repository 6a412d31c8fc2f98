#include "services/product.h"

namespace tessmark {

QString product_version() {
    return QStringLiteral(TESSMARK_VERSION);
}

}  // namespace tessmark
