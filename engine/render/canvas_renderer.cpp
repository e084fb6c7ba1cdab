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

struct Entry {
    CanvasItem* item;
    Transform2D transform;  // item to canvas space
    Color modulate;         // inherited modulate x self_modulate
    int z;
};

struct CanvasGroup {
    int layer = 0;
    const CanvasLayer* node = nullptr;  // null for the world
    Color tint = Color::white();
    std::vector<Entry> entries;
};

struct Inherited {
    Transform2D transform;
    Color modulate = Color::white();
    int z = 0;
    bool in_item = false;  // parent is a canvas item
};

class Collector {
public:
    std::vector<CanvasGroup> groups;
    Camera2D* first_camera = nullptr;

    void collect(Node* root) {
        groups.push_back({});
        visit(root, 0, {});
    }

private:
    void visit(Node* node, size_t group, const Inherited& parent) {
        if (auto* layer = dynamic_cast<CanvasLayer*>(node)) {
            if (!layer->visible) return;
            groups.push_back({layer->layer, layer, Color::white(), {}});
            size_t index = groups.size() - 1;
            for (Node* child : node->get_children()) visit(child, index, {});
            return;
        }
        auto* item = dynamic_cast<CanvasItem*>(node);
        if (!item) {
            // A plain node ends the chain of transforms, tints and z.
            for (Node* child : node->get_children()) visit(child, group, {});
            return;
        }
        if (!item->visible || item->is_queued_for_deletion()) return;
        Inherited own;
        bool chained = parent.in_item && !item->top_level;
        own.transform = chained ? parent.transform * item->get_transform() : item->get_transform();
        own.modulate = chained ? parent.modulate * item->modulate : item->modulate;
        own.z = std::clamp((item->z_as_relative && chained ? parent.z : 0) + item->z_index(), CanvasItem::kZMin,
                           CanvasItem::kZMax);
        own.in_item = true;

        if (auto* tint = dynamic_cast<CanvasModulate*>(item)) groups[group].tint = tint->color;
        if (auto* cam = dynamic_cast<Camera2D*>(item); cam && group == 0 && cam->enabled && !first_camera) {
            first_camera = cam;
        }
        groups[group].entries.push_back({item, own.transform, own.modulate * item->self_modulate, own.z});

        std::vector<Node*> children = node->get_children();
        if (item->y_sort_enabled) {
            std::stable_sort(children.begin(), children.end(), [](Node* a, Node* b) {
                auto* ca = dynamic_cast<CanvasItem*>(a);
                auto* cb = dynamic_cast<CanvasItem*>(b);
                return (ca ? ca->position.y : 0.0f) < (cb ? cb->position.y : 0.0f);
            });
        }
        for (Node* child : children) visit(child, group, own);
    }
};

}  // namespace

Vector2 CanvasRenderer::viewport_size() { return g_viewport; }
void CanvasRenderer::set_viewport_size(Vector2 size) { g_viewport = size; }

Transform2D CanvasRenderer::interface_transform(Vector2 viewport) {
    float s = std::min(viewport.x / kBaseWidth, viewport.y / kBaseHeight);
    if (s <= 0.0f) s = 1.0f;
    Vector2 margin((viewport.x - kBaseWidth * s) * 0.5f, (viewport.y - kBaseHeight * s) * 0.5f);
    return Transform2D::translation(margin) * Transform2D::scaling({s, s});
}

Vector2 CanvasRenderer::screen_to_interface(Vector2 screen) {
    return interface_transform(g_viewport).inverse().apply(screen);
}

Transform2D CanvasRenderer::world_transform(Vector2 viewport) {
    Camera2D* cam = Camera2D::current();
    return cam ? cam->view_transform(viewport) : Transform2D{};
}

Vector2 CanvasRenderer::screen_to_world(Vector2 screen) { return world_transform(g_viewport).inverse().apply(screen); }

void CanvasRenderer::draw_tree(Node* root) {
    items_drawn_ = 0;
    if (!root) return;
    Vector2 viewport(static_cast<float>(renderer_.width()), static_cast<float>(renderer_.height()));
    g_viewport = viewport;

    Collector collector;
    collector.collect(root);
    if (!Camera2D::current() && collector.first_camera) collector.first_camera->make_current();
    Camera2D* camera = Camera2D::current();
    Transform2D world = camera && root->is_ancestor_of(camera) ? camera->view_transform(viewport) : Transform2D{};
    Transform2D screen = interface_transform(viewport);

    std::stable_sort(collector.groups.begin(), collector.groups.end(),
                     [](const CanvasGroup& a, const CanvasGroup& b) { return a.layer < b.layer; });
    Rect2 visible(0, 0, viewport.x, viewport.y);
    for (CanvasGroup& group : collector.groups) {
        Transform2D base = group.node ? screen * group.node->get_transform() : world;
        std::stable_sort(group.entries.begin(), group.entries.end(),
                         [](const Entry& a, const Entry& b) { return a.z < b.z; });
        for (const Entry& e : group.entries) {
            DrawContext context{base * e.transform, e.modulate * group.tint, visible};
            e.item->draw_content(renderer_, context);
            ++items_drawn_;
        }
    }
}

}  // namespace engine
