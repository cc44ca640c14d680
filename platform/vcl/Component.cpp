#include "Component.h"

#include <algorithm>

TComponent::TComponent(TComponent* Owner) : owner_(Owner) {
    if (owner_) owner_->owned_.push_back(this);
}

TComponent::~TComponent() {
    DestroyComponents();
    if (owner_) std::erase(owner_->owned_, this);
}

void TComponent::DestroyComponents() {
    while (!owned_.empty()) delete owned_.back();  // each one leaves owned_ as it goes
}
