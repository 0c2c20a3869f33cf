#pragma once

/// The selector positions of a gearbox that shifts by itself (drive, neutral, reverse, park).
enum class MOTA_SemiAutomaticDNRPGear { D = 0, N = 1, R = 2, P = 3 };
