#include "engine/ai/navigation.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/content/fields.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"

namespace tarvelo::engine {

namespace {

// Ends closer than this to each other, or to another stretch, are joined.
constexpr float JoinDistance = 0.25F;
// A node this close counts as reached, and the way goes on to the next.
constexpr float PassDistance = 0.06F;

Roster<NavSegment>& Segments() {
    static Roster<NavSegment> segments;
    return segments;
}

struct Projection {
    float Distance = std::numeric_limits<float>::infinity();
    Vec2 Point;
    int Segment = -1;
};

Projection Project(Vec2 point, Vec2 start, Vec2 end) {
    const Vec2 along = end - start;
    const float length = Dot(along, along);
    const float t = length > 0 ? Clamp01(Dot(point - start, along) / length) : 0;
    const Vec2 onIt = start + along * t;
    return {(point - onIt).Length(), onIt, -1};
}

/// The way as it stands this step: nodes, and which lie on each stretch.
class Graph {
public:
    explicit Graph(std::vector<std::pair<Vec2, Vec2>> segments) : _segments(std::move(segments)) {
        for (const auto& [start, end] : _segments) {
            AddNode(start);
            AddNode(end);
        }
    }

    /// An end joins one that is close. The agent's place and its destination stand as they are, so that it
    /// never heads back to a node that it has just passed.
    int AddNode(Vec2 point, bool joins = true) {
        for (std::size_t i = 0; joins && i < _nodes.size(); ++i) {
            if ((_nodes[i] - point).Length() < JoinDistance) return static_cast<int>(i);
        }
        _nodes.push_back(point);
        return static_cast<int>(_nodes.size()) - 1;
    }

    Projection Nearest(Vec2 point) const {
        Projection best;
        for (std::size_t i = 0; i < _segments.size(); ++i) {
            Projection found = Project(point, _segments[i].first, _segments[i].second);
            if (found.Distance < best.Distance - 1e-4F) {
                best = found;
                best.Segment = static_cast<int>(i);
            }
        }
        return best;
    }

    /// The nodes from `from` to `to`, both included; empty without a way.
    std::vector<Vec2> Path(int from, int to) const {
        const std::size_t count = _nodes.size();
        std::vector<std::vector<std::pair<int, float>>> links(count);
        for (const auto& [start, end] : _segments) {
            std::vector<std::pair<float, int>> onIt;
            const Vec2 along = end - start;
            const float length = Dot(along, along);
            for (std::size_t i = 0; i < count; ++i) {
                const Projection projection = Project(_nodes[i], start, end);
                if (projection.Distance >= JoinDistance) continue;
                onIt.emplace_back(length > 0 ? Dot(_nodes[i] - start, along) / length : 0, static_cast<int>(i));
            }
            std::ranges::sort(onIt);
            for (std::size_t i = 1; i < onIt.size(); ++i) {
                const int a = onIt[i - 1].second;
                const int b = onIt[i].second;
                if (a == b) continue;
                const float cost = (_nodes[a] - _nodes[b]).Length();
                links[a].emplace_back(b, cost);
                links[b].emplace_back(a, cost);
            }
        }
        std::vector<float> cost(count, std::numeric_limits<float>::infinity());
        std::vector<int> previous(count, -1);
        std::vector<bool> done(count, false);
        cost[from] = 0;
        for (;;) {
            int next = -1;
            for (std::size_t i = 0; i < count; ++i) {
                if (!done[i] && (next < 0 || cost[i] < cost[next])) next = static_cast<int>(i);
            }
            if (next < 0 || !std::isfinite(cost[next])) break;
            if (next == to) break;
            done[next] = true;
            for (const auto& [other, length] : links[next]) {
                if (cost[next] + length < cost[other]) {
                    cost[other] = cost[next] + length;
                    previous[other] = next;
                }
            }
        }
        if (!std::isfinite(cost[to])) return {};
        std::vector<Vec2> path;
        for (int at = to; at >= 0; at = previous[at]) path.push_back(_nodes[at]);
        std::ranges::reverse(path);
        return path;
    }

private:
    std::vector<std::pair<Vec2, Vec2>> _segments;
    std::vector<Vec2> _nodes;
};

}  // namespace

void NavSegment::Describe(Fields& fields) { fields.Optional("end", _end); }

Vec2 NavSegment::Start() const { return Object().Position(); }
Vec2 NavSegment::End() const { return Object().ToWorld(_end); }

void NavSegment::OnEnable() { Segments().Join(*this, _seat); }
void NavSegment::OnDisable() { Segments().Leave(_seat); }

void NavAgent::Describe(Fields& fields) {
    fields.Optional("speed", _speed);
    fields.Optional("stoppingDistance", _stoppingDistance);
}

void NavAgent::OnEnable() { _body = Object().GetComponent<RigidBody>(); }

void NavAgent::OnDisable() {
    _direction = {};
    if (_body && _body->IsActiveAndEnabled()) _body->SetVelocity({});
}

Vec2 NavAgent::Plan() {
    _direction = {};
    if (!_destination) return _direction;
    std::vector<std::pair<Vec2, Vec2>> segments;
    Segments().ForEach([&](NavSegment& segment) { segments.emplace_back(segment.Start(), segment.End()); });
    if (segments.empty()) return _direction;

    const Vec2 position = Object().Position();
    Graph graph(std::move(segments));
    const Projection here = graph.Nearest(position);
    const Projection there = graph.Nearest(*_destination);
    const int from = graph.AddNode(here.Point, false);
    const int to = graph.AddNode(there.Point, false);
    const std::vector<Vec2> path = graph.Path(from, to);
    if (path.empty()) return _direction;
    if (here.Distance >= JoinDistance) {
        // Off the ways: to the nearest point on them first.
        _direction = (here.Point - position).Normalized();
        return _direction;
    }
    if ((path.back() - position).Length() < _stoppingDistance) return _direction;
    // On the way, or as near it as its ends are joined: where it stands is no goal of its own, or an agent a little
    // off the line of one stretch would be sent back to it each step, and on along the next the step after.
    for (std::size_t i = 1; i < path.size(); ++i) {
        if ((path[i] - position).Length() >= PassDistance) {
            _direction = (path[i] - position).Normalized();
            break;
        }
    }
    return _direction;
}

void NavAgent::OnFixedUpdate() {
    Plan();
    if (_body) _body->SetVelocity(_direction * _speed);
}

}  // namespace tarvelo::engine
