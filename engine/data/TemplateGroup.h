#pragma once
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

class Registry;
struct OverrideDesc;
struct Template;

/// A template file that holds a list of objects ({"objects": [...]}) instead of one object is
/// a group: a scene file places it in its "objects" as {"template": NAME, "overrides": [...]},
/// and the group's objects become root objects of that scene, read as if the scene file held
/// them. Their references name the scene's objects and its map's, and those name them by
/// their own names ("Canvas", "Camera Wall"). A level's shell (camera, HUD, music) is one.
///
/// Writes `objects` with every group placed by its objects into `out`, the overrides written
/// into them: an override names an object of the group by its path (through templates placed
/// in it, whose own overrides then carry it), a component class, which of the object's
/// components of that class ("index", from 0) and the fields. `origins` gets, for each object
/// of `out`, where it came from ("" for the scene's own, else the group), for messages.
/// A problem is "FILE: object NAME: override ...: what is wrong".
bool PlaceTemplateGroups(const nlohmann::json& objects, const std::filesystem::path& templatesDir,
                         const Registry& registry, const std::string& file, nlohmann::json& out,
                         std::vector<std::string>& origins, std::string& error);

/// What is wrong with an override of an instance of `tpl` (its object or its component of
/// that class and number missing from the template as it is now); empty when nothing.
std::string OverrideProblem(const Template& tpl, const OverrideDesc& o);

/// Whether the template file holds a group of objects rather than one object.
bool IsTemplateGroup(const nlohmann::json& templateDoc);

}  // namespace engine
