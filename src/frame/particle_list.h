// A list of short-lived effects that may remove themselves (or others) while
// the list is being walked: removal during a walk only marks the element, and
// the walk's end sweeps it away, so no walk ever meets a dangling element.
#pragma once
#include <list>
#include <memory>

template <class T>
class ParticleList {
public:
    T* add(std::unique_ptr<T> element) {
        items_.push_back({std::move(element), false});
        return items_.back().element.get();
    }

    void remove(const T* element) {
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            if (it->element.get() != element || it->removed) continue;
            if (walking_) {
                it->removed = true;
                swept_ = true;
            } else {
                items_.erase(it);
            }
            return;
        }
    }

    void clear() {
        if (!walking_) {
            items_.clear();
            return;
        }
        for (Entry& e : items_) e.removed = true;
        swept_ = true;
    }

    // Visits every live element in order, those appended during the walk too.
    template <class F>
    void walk(F&& visit) {
        ++walking_;
        for (auto it = items_.begin(); it != items_.end(); ++it)
            if (!it->removed) visit(*it->element);
        if (--walking_ == 0 && swept_) {
            items_.remove_if([](const Entry& e) { return e.removed; });
            swept_ = false;
        }
    }

    size_t size() const {
        size_t n = 0;
        for (const Entry& e : items_) n += e.removed ? 0 : 1;
        return n;
    }
    bool empty() const { return size() == 0; }

private:
    struct Entry {
        std::unique_ptr<T> element;
        bool removed;
    };
    std::list<Entry> items_;
    int walking_ = 0;
    bool swept_ = false;
};
