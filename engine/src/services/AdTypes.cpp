/*
 * Builds one-line text from ad errors and responses; an error with code 3 starts with "Code: 3,
 * Message: ".
 */
#include "engine/services/AdTypes.h"

#include <string>

namespace engine {

std::string AdError::ToString() const {
    return "Code: " + std::to_string(code) + ", Message: " + message;
}

std::string ResponseInfo::ToString() const {
    return "ResponseId: " + responseId + ", Adapter: " + mediationAdapterClassName;
}

}  // namespace engine
