#pragma once
// Base of everything that can be destroyed while others still point at it. Each object owns a
// liveness token; weak handles (Ref) and listeners hold the token and read null once it is gone.
#include <memory>
#include <string>

namespace engine {

class Object
{
  public:
    Object() : m_alive(std::make_shared<Object*>(this)) {}
    virtual ~Object() { *m_alive = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<Object*> Token() const { return m_alive; }

  private:
    std::shared_ptr<Object*> m_alive;
};

// A weak handle to an Object (or anything derived): reads null after the object is destroyed.
template <typename T> class Ref
{
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object)
    {
        if (object != nullptr)
        {
            m_token = static_cast<const Object*>(object)->Token();
            m_ptr = object;
        }
    }
    template <typename U> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const
    {
        auto alive = m_token.lock();
        return (alive && *alive) ? m_ptr : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { *this = Ref(); }

  private:
    std::weak_ptr<Object*> m_token;
    T* m_ptr = nullptr;
};

} // namespace engine
