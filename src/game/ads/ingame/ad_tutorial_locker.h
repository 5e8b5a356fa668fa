#pragma once

#include <memory>

#include "game/common/prelude.h"

namespace plonx {

class SandboxTutorialService;

/// Holds back a scene's advertisements while the onboarding needs the player's attention.
class AdTutorialLocker {
public:
    virtual ~AdTutorialLocker() = default;
    virtual bool HasLock() = 0;
};

class EmptyLocker final : public AdTutorialLocker {
public:
    bool HasLock() override { return false; }
};

/// Locks while the onboarding of a sandbox is in progress; a finished run keeps the lock until the next location.
class SandboxAdvertisementLocker final : public AdTutorialLocker {
public:
    explicit SandboxAdvertisementLocker(SandboxTutorialService& sandboxTutorialService)
        : _sandboxTutorialService(sandboxTutorialService) {}
    bool HasLock() override;

private:
    SandboxTutorialService& _sandboxTutorialService;
};

/// The scene's locker, or one that never locks.
class AdTutorialLockerService {
public:
    AdTutorialLockerService() = default;
    void Construct(Container& container);
    bool HasLock() const { return _currentLocker->HasLock(); }

private:
    std::unique_ptr<AdTutorialLocker> _ownLocker = std::make_unique<EmptyLocker>();
    AdTutorialLocker* _currentLocker = _ownLocker.get();
};

}  // namespace plonx
