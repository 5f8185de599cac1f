#pragma once

namespace arkivo::platform {

// The CD tray of the first optical drive (/dev/cdrom, else /dev/sr0 ...):
// CDROMEJECT / CDROMCLOSETRAY. The answer is the drive's; callers may ignore it.
class CdDoor {
public:
    virtual ~CdDoor() = default;
    virtual bool open() = 0;
    virtual bool close() = 0;
};

class LinuxCdDoor final : public CdDoor {
public:
    bool open() override;
    bool close() override;
};

} // namespace arkivo::platform
