/*
 * Builds the services in member order: ads_ needs machine_, and services_ comes last because it is
 * put together from the others.
 */
#include "app/SystemServices.h"

namespace app {

SystemServices::SystemServices(const engine::Catalog& catalog, const std::filesystem::path& dataFolder, bool offline)
    : machine_(offline), ads_(catalog, machine_), notifications_(dataFolder),
      web_(offline ? std::nullopt : std::make_optional<platform::CurlWeb>(dataFolder / "downloads")),
      services_{machine_, ads_.stage, ads_.first, ads_.second, notifications_, web_ ? *web_ : noWeb_} {}

} // namespace app
