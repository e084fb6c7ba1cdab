/*
 * Draws a node tree in two steps: a Collector flattens it into groups of entries, then draw_tree
 * sorts and draws them. The first group is the world and each visible canvas layer adds its own;
 * entries carry transform, colour, z and clip already combined from their parents. Sorting is
 * stable, by layer and then by z, so visiting order settles ties. The viewport size is shared
 * state that draw_tree refreshes and the screen conversions read.
 */
#include "engine/render/canvas_renderer.hpp"

#include <algorithm>
#include <vector>

#include "engine/render/camera_2d.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/render/canvas_modulate.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

namespace {

Vector2 g_viewport{CanvasRenderer::kBaseWidth, CanvasRenderer::kBaseHeight};

// Holds a borrowed item pointer, so nodes must not be destroyed between collecting and drawing.
struct Entry {
    CanvasItem* item;
    Transform2D transform;  // item to canvas space
    Color modulate;         // inherited modulate x self_modulate
    int z;
    int clip;  // index into the collector's clips, -1 for none
};

// A clip in canvas space: the rectangle's four corners' bounding box.
struct ClipRect {
    Rect2 rect;
};

struct CanvasGroup {
    int layer = 0;
    const CanvasLayer* node = nullptr;  // null for the world
    Color tint = Color::white();
    std::vector<Entry> entries;
};

// What a node hands down to its children. The default values start a fresh chain, as at the root,
// under a layer or below a plain node.
struct Inherited {
    Transform2D transform;
    Color modulate = Color::white();
    int z = 0;
    bool in_item = false;  // parent is a canvas item
    int clip = -1;
};

// A turned rectangle grows to its upright box: 10 by 10 at 45 degrees becomes about 14.1 by 14.1.
Rect2 bounds_of(const Transform2D& t, const Rect2& r) {
    Vector2 c[4] = {t.apply(r.position), t.apply({r.end().x, r.position.y}), t.apply(r.end()),
                    t.apply({r.position.x, r.end().y})};
    Vector2 lo = c[0], hi = c[0];
    for (Vector2 p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect2(lo, hi - lo);
}

Rect2 intersect(const Rect2& a, const Rect2& b) {
    Vector2 lo(std::max(a.position.x, b.position.x), std::max(a.position.y, b.position.y));
    Vector2 hi(std::min(a.end().x, b.end().x), std::min(a.end().y, b.end().y));
    // Rectangles that do not meet give a size of zero, never a negative one: x 0 to 10 with 20 to
    // 30 leaves width 0.
    return Rect2(lo, Vector2(std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)));
}

class Collector {
  public:
    // Groups and clips are referred to by index, because both vectors can grow and move their
    // elements during the walk.
    std::vector<CanvasGroup> groups;
    std::vector<ClipRect> clips;
    Camera2D* first_camera = nullptr;

    void collect(Node* root) {
        // The world must be group 0: the camera test in visit_cast relies on it.
        groups.push_back({});
        visit(root, 0, {});
    }

  private:
    void visit_children(Node* node, size_t group, const Inherited& inherited) {
        int count = node->get_child_count();
        for (int i = 0; i < count; ++i) visit(node->get_child(i), group, inherited);
    }

    void visit(Node* node, size_t group, const Inherited& parent) {
        visit_cast(node, dynamic_cast<CanvasItem*>(node), group, parent);
    }

    // Takes the cast result as an argument so that the y-sort, which has already cast each child,
    // need not do it again.
    void visit_cast(Node* node, CanvasItem* item, size_t group, const Inherited& parent) {
        if (!item) {
            if (auto* layer = dynamic_cast<CanvasLayer*>(node)) {
                if (!layer->visible) return;
                groups.push_back({layer->layer, layer, Color::white(), {}});
                // Children start from a fresh state, so a layer nested in an item or in another
                // layer takes on none of its transform, tint or clip.
                visit_children(node, groups.size() - 1, {});
                return;
            }
            // A plain node ends the chain of transforms, tints and z.
            visit_children(node, group, {});
            return;
        }
        // Skips the whole subtree, including top-level children and any camera or tint in it.
        if (!item->visible || item->is_queued_for_deletion()) return;
        Inherited own;
        bool chained = parent.in_item && !item->top_level;
        own.transform = chained ? parent.transform * item->get_transform() : item->get_transform();
        own.modulate = chained ? parent.modulate * item->modulate : item->modulate;
        // Clamped at every level, so a child adds to its parent's clamped value: -10 under 4096
        // gives 4086.
        own.z = std::clamp((item->z_as_relative && chained ? parent.z : 0) + item->z_index(),
                           CanvasItem::kZMin, CanvasItem::kZMax);
        own.in_item = true;
        own.clip = chained ? parent.clip : -1;
        // The item itself keeps the inherited clip; own.clip may be replaced below for its
        // children.
        int own_clip = own.clip;

        // The role stands in for a cast, so it must match the class. The tint covers the whole
        // group, whatever was visited before it, and the last one visited wins.
        if (item->role() == CanvasItem::Role::tint)
            groups[group].tint = static_cast<CanvasModulate*>(item)->color;
        if (item->role() == CanvasItem::Role::camera && group == 0 && !first_camera) {
            auto* cam = static_cast<Camera2D*>(item);
            if (cam->enabled) first_camera = cam;
        }
        // Fully transparent items change no pixel in either blend mode; a
        // software rasteriser would still shade every one of them (faded-out
        // overlays cover the whole screen). Their children may still show:
        // a top-level child does not inherit the fade.
        const Color drawn = own.modulate * item->self_modulate;
        if (drawn.a > 0.0f) groups[group].entries.push_back({item, own.transform, drawn, own.z, own_clip});
        Rect2 local_clip;
        if (item->get_child_clip(local_clip)) {
            Rect2 rect = bounds_of(own.transform, local_clip);
            // Nested clips can only narrow the area.
            if (own.clip >= 0) rect = intersect(rect, clips[static_cast<size_t>(own.clip)].rect);
            clips.push_back({rect});
            own.clip = static_cast<int>(clips.size()) - 1;
        }

        if (!item->y_sort_enabled) {
            visit_children(node, group, own);
            return;
        }
        // Sort keys taken once per child; the scratch list is reused.
        struct Keyed {
            float y;
            Node* node;
            CanvasItem* item;
        };
        std::vector<Keyed> order;
        int count = node->get_child_count();
        order.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            Node* child = node->get_child(i);
            auto* ci = dynamic_cast<CanvasItem*>(child);
            // Children that are not canvas items sort as if at y 0.
            order.push_back({ci ? ci->position.y : 0.0f, child, ci});
        }
        // Stable, so children with equal y keep their tree order. This sets the visiting order
        // only; z still takes precedence when the group is drawn.
        std::stable_sort(order.begin(), order.end(),
                         [](const Keyed& a, const Keyed& b) { return a.y < b.y; });
        for (const Keyed& k : order) visit_cast(k.node, k.item, group, own);
    }
};

}  // namespace

CanvasRenderer::CanvasRenderer(Renderer& renderer) : sink_(renderer), renderer_(&renderer) {}

Vector2 CanvasRenderer::viewport_size() {
    return g_viewport;
}
void CanvasRenderer::set_viewport_size(Vector2 size) {
    g_viewport = size;
}

Transform2D CanvasRenderer::interface_transform(Vector2 viewport) {
    // The smaller ratio fits the whole base area, centred by the margins: a viewport of twice the
    // base width and three times its height gives s = 2 and a margin of half the base height above
    // and below.
    float s = std::min(viewport.x / kBaseWidth, viewport.y / kBaseHeight);
    // An empty viewport would otherwise give a zero scale, which screen_to_interface could not
    // invert.
    if (s <= 0.0f) s = 1.0f;
    Vector2 margin((viewport.x - kBaseWidth * s) * 0.5f, (viewport.y - kBaseHeight * s) * 0.5f);
    return Transform2D::translation(margin) * Transform2D::scaling({s, s});
}

Vector2 CanvasRenderer::screen_to_interface(Vector2 screen) {
    return interface_transform(g_viewport).inverse().apply(screen);
}

Transform2D CanvasRenderer::world_transform(Vector2 viewport) {
    Camera2D* cam = Camera2D::current();
    // With no current camera, world units are target pixels.
    return cam ? cam->view_transform(viewport) : Transform2D{};
}

Vector2 CanvasRenderer::screen_to_world(Vector2 screen) {
    return world_transform(g_viewport).inverse().apply(screen);
}

void CanvasRenderer::draw_tree(Node* root) {
    items_drawn_ = 0;
    if (!root) return;
    Vector2 viewport =
        renderer_ ? Vector2(static_cast<float>(renderer_->width()), static_cast<float>(renderer_->height()))
                  : fixed_viewport_;
    // Stored so that the screen conversions match the frame being drawn.
    g_viewport = viewport;

    Collector collector;
    collector.collect(root);
    // Takes the first enabled camera found in the world only when none is current, so the current
    // one is read again afterwards.
    if (!Camera2D::current() && collector.first_camera) collector.first_camera->make_current();
    Camera2D* camera = Camera2D::current();
    // A current camera outside this tree does not move it.
    Transform2D world =
        camera && root->is_ancestor_of(camera) ? camera->view_transform(viewport) : Transform2D{};
    Transform2D screen = interface_transform(viewport);

    // The world was collected first, so a layer numbered 0 still draws over it.
    std::stable_sort(collector.groups.begin(), collector.groups.end(),
                     [](const CanvasGroup& a, const CanvasGroup& b) { return a.layer < b.layer; });
    Rect2 visible(0, 0, viewport.x, viewport.y);
    for (CanvasGroup& group : collector.groups) {
        // Layers take the interface fit and their own transform; the camera moves the world group
        // alone.
        Transform2D base = group.node ? screen * group.node->get_transform() : world;
        auto by_z = [](const Entry& a, const Entry& b) { return a.z < b.z; };
        if (!std::is_sorted(group.entries.begin(), group.entries.end(), by_z)) {
            std::stable_sort(group.entries.begin(), group.entries.end(), by_z);
        }
        for (const Entry& e : group.entries) {
            if (e.clip >= 0) {
                // Clips were gathered in canvas space and are taken to target pixels here.
                Rect2 clip = bounds_of(base, collector.clips[static_cast<size_t>(e.clip)].rect);
                sink_.set_clip(&clip);
            } else {
                // Set or cleared for each entry, so no clip carries over from the one before.
                sink_.set_clip(nullptr);
            }
            DrawContext context{base * e.transform, e.modulate * group.tint, visible};
            e.item->draw_content(sink_, context);
            // Also counts items that draw_content then finds to be outside the target.
            ++items_drawn_;
        }
    }
    // Leaves the sink without a clip for whatever draws next.
    sink_.set_clip(nullptr);
}

}  // namespace engine
