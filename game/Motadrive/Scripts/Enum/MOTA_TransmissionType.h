#pragma once

/// How a gearbox shifts; the facade, the input part and the input manager's commands name it
/// without needing the gearbox.
enum class MOTA_TransmissionType { Manual = 0, Automatic = 1, Automatic_DNRP = 2 };
