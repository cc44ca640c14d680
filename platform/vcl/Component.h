#pragma once

#include <memory>
#include <vector>

// The root of the class library: every control and the application are objects, so an event can
// name its sender.
class TObject {
public:
    virtual ~TObject() = default;
};

// An object with an owner. The owner destroys what it owns when it is destroyed itself.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* Owner);
    ~TComponent() override;

    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }

protected:
    // Destroys the owned components, newest first.
    void DestroyComponents();

private:
    TComponent* owner_;
    std::vector<TComponent*> owned_;
};
