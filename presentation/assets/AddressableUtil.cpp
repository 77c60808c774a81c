/*
 * Builds the loaders' error texts in one place; the first two functions return an exception for
 * the caller to throw, the third only logs.
 */
#include "presentation/assets/AddressableUtil.h"

namespace Quarn::Util::AddressableDetail {

std::runtime_error LoadFailed(const std::string& key) {
    return std::runtime_error("'" + key + "' 어드레서블 로드를 실패하였습니다");
}

std::runtime_error ComponentMissing(const std::type_info& type) {
    return std::runtime_error(VexilFramework::Util::DottedTypeName(type) + " is null");
}

void LogLabelEmpty(const std::string& label) {
    Engine::Log::Error(label + "에 해당하는 로드 데이터가 없습니다.");
}

}  // namespace Quarn::Util::AddressableDetail
