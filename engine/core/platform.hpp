#pragma once
// The platform side of the frame loop. The owner of the window implements
// it: poll_events turns system events into InputEvents (SdlInput::handle
// does the conversion) and pushes them to the tree, draw renders the tree,
// present shows the frame. A platform whose present() waits for the display
// (vsync) says so, and the loop then does not sleep on its own.
namespace engine {

class SceneTree;

class Platform {
  public:
    virtual ~Platform() = default;
    virtual void poll_events(SceneTree& tree) = 0;
    virtual void draw(SceneTree& tree) = 0;
    virtual void present() = 0;
    virtual bool paces_frames() const { return false; }
};

// No window and no sound: the loop only runs the tree.
class HeadlessPlatform : public Platform {
  public:
    void poll_events(SceneTree&) override {}
    void draw(SceneTree&) override {}
    void present() override {}
};

}  // namespace engine
