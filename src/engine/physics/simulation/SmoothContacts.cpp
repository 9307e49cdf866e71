#include "engine/physics/simulation/SmoothContacts.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <optional>

namespace kestro::physics {
namespace {

/// An edge no higher than this is a seam, not a step (m).
constexpr float kSeamHeight = 0.04f;

struct Face {
  btVector3 normal;
  btVector3 point;
};

/// The side of a triangle that looks at `viewer`, or the top of a static box.
std::optional<Face> FaceToSlideOn(const btCollisionObjectWrapper& ground, const btVector3& viewer) {
  const btCollisionShape& shape = *ground.getCollisionShape();
  const btTransform& pose = ground.getWorldTransform();
  if (shape.getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
    const btVector3* corners = static_cast<const btTriangleShape&>(shape).m_vertices1;
    const btVector3 area = pose.getBasis() * (corners[1] - corners[0]).cross(corners[2] - corners[0]);
    if (area.fuzzyZero()) return {};
    const btVector3 point = pose * corners[0];
    return Face{area.normalized() * (area.dot(viewer - point) < 0 ? -1 : 1), point};
  }
  if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE && ground.getCollisionObject()->isStaticOrKinematicObject()) {
    const btVector3& heights = pose.getBasis()[1];
    const int axis = heights.closestAxis();
    const btVector3 normal = pose.getBasis().getColumn(axis) * (heights[axis] < 0 ? -1 : 1);
    return Face{normal,
                pose.getOrigin() + normal * static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()[axis]};
  }
  return {};
}

float HeightAbove(const Face& face, const btCollisionObjectWrapper& body) {
  const btTransform& pose = body.getWorldTransform();
  const auto& shape = static_cast<const btConvexShape&>(*body.getCollisionShape());
  return face.normal.dot(pose * shape.localGetSupportingVertex(-face.normal * pose.getBasis()) - face.point);
}

/// Whether a point in the plane of the face that `FaceToSlideOn` gave lies on that face.
bool IsOnFace(const btCollisionObjectWrapper& ground, const btVector3& point) {
  const btVector3 local = ground.getWorldTransform().invXform(point);
  const auto& shape = static_cast<const btPolyhedralConvexShape&>(*ground.getCollisionShape());
  if (shape.getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) return shape.isInside(local, kSeamHeight / 4);
  const btVector3 beyond = local.absolute() - static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
  return beyond[beyond.maxAxis()] < kSeamHeight / 4;
}

}  // namespace

void SmoothContacts::addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) {
  const float reach = m_manifoldPtr->getContactBreakingThreshold();
  if (distance > reach) return;
  const btCollisionObjectWrapper &body = *m_body0Wrap, &ground = *m_body1Wrap;
  const std::optional<Face> face = FaceToSlideOn(ground, body.getWorldTransform().getOrigin());
  constexpr float kParallel = 0.999f;
  if (!face || (face->normal.dot(normal) < kParallel && HeightAbove(*face, body) < -kSeamHeight)) {
    return btManifoldResult::addContactPoint(normal, point, distance);
  }

  const btVector3 on_body = point + normal * distance;
  const float height = face->normal.dot(on_body - face->point);
  btManifoldResult::addContactPoint(face->normal, on_body - face->normal * height, height);

  // Bullet finds one point in a step, unless both shapes are boxes, and a sliding body leaves it behind by the next.
  // On one point it would rock and dig in, so its other corners on the face are added.
  const btCollisionShape& shape = *body.getCollisionShape();
  const bool is_box = shape.getShapeType() == BOX_SHAPE_PROXYTYPE;
  if (!shape.isPolyhedral() || (is_box && ground.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE)) return;
  const auto& solid = static_cast<const btPolyhedralConvexShape&>(shape);
  for (int i = 0; i < solid.getNumVertices(); ++i) {
    btVector3 corner;
    solid.getVertex(i, corner);
    corner = body.getWorldTransform() * corner;
    const float above = face->normal.dot(corner - face->point);
    const float gap = above - (is_box ? 0 : solid.getMargin());
    const btVector3 foot = corner - face->normal * above;
    if (gap <= reach && IsOnFace(ground, foot)) btManifoldResult::addContactPoint(face->normal, foot, gap);
  }
}

}  // namespace kestro::physics
