#pragma once

#include "engine/services/platform.h"
#include "platform/desktop/notice.h"

namespace platform {

/// Stands in for the phone's activity and its ad SDK. It shows no ads and opens no connection; where a
/// button would lead out of the game, it says so, or the button would seem dead.
class DesktopHost final : public engine::Host {
public:
    explicit DesktopHost(Notice& notice) : notice_(notice) {}

    std::optional<engine::HostValue> call(const engine::HostMethod& method,
                                          std::span<const engine::HostValue> arguments) override;

private:
    Notice& notice_;
};

class NoAnalytics final : public engine::Analytics {
public:
    void initialise() override {}
    void setCurrentScreen(std::string_view /*name*/, std::string_view /*screenClass*/) override {}
};

}  // namespace platform
