#pragma once

/// The traffic component's version text.
struct FLW_Version {
    static constexpr const char* version = "V1.70";
};
