// TSessionRoles: the roles a session hands each of its steps.
#include "session/TSessionRoles.h"

namespace tavomir {

// Stands between a session's steps and its owner's roles: a step gets a copy of those roles with
// the range, counters and progress replaced. Calls are then forwarded to the owner where it has
// such a role. The copy points at this object and at the range, so both must outlive the step.
TWindowRoles TSessionRoles::ForStep(IRangeBoxes& range) {
    TWindowRoles roles = FOwner;
    roles.RangeBoxes = &range;
    roles.Counters = this;
    roles.Progress = this;
    return roles;
}

// Without an owner's counters a run counts nothing, as a run without a window always did.
int TSessionRoles::RunBuildCount() const { return FOwner.Counters ? FOwner.Counters->RunBuildCount() : 0; }

int TSessionRoles::TotalBuildCount() const { return FOwner.Counters ? FOwner.Counters->TotalBuildCount() : 0; }

int TSessionRoles::SectionLoop() const {
    // A repetition set by a cycle wins over the owner's, even when it is 0.
    if (FSectionLoop) return *FSectionLoop;
    return FOwner.Counters ? FOwner.Counters->SectionLoop() : 0;
}

bool TSessionRoles::KeepImageCreate() const { return FOwner.Counters && FOwner.Counters->KeepImageCreate(); }

void TSessionRoles::SetBuildBusy(bool busy, bool cancellable) {
    if (FOwner.Progress) FOwner.Progress->SetBuildBusy(busy, cancellable);
}

void TSessionRoles::EnableLiveControls(bool enabled) {
    if (FOwner.Progress) FOwner.Progress->EnableLiveControls(enabled);
}

void TSessionRoles::SetProgress(TProgressBar bar, int position, int maximum) {
    if (FOwner.Progress) FOwner.Progress->SetProgress(bar, position, maximum);
}

void TSessionRoles::ShowProgress(TProgressBar bar, bool shown) {
    if (FOwner.Progress) FOwner.Progress->ShowProgress(bar, shown);
}

void TSessionRoles::ShowZipProgress(bool shown) {
    if (FOwner.Progress) FOwner.Progress->ShowZipProgress(shown);
}

void TSessionRoles::ProcessMessages() {
    if (FOwner.Progress) FOwner.Progress->ProcessMessages();
}

void TSessionRoles::AddSavedFile(const QString& fileName) {
    // Noted before forwarding, so the list is complete even for an owner without a progress.
    FSavedFiles.append(fileName);
    if (FOwner.Progress) FOwner.Progress->AddSavedFile(fileName);
}

}  // namespace tavomir
