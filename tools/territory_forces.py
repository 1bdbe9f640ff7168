"""The forces of Loop Legion's territory, for tools/make_territory.py: the base defenders of both
sides, the enemy patrols, the bases' controllers and every level's navigation mesh.

`defender_prefabs()` writes Assets/Game/Prefabs/Characters/{EnemyBaseDefender,PlayerBaseDefender}.json
and the patrol soldiers EnemyPatrol{Commander,Recruit}<Team>.json; `post_soldier()`,
`enemy_base_controller()` and `player_base_controller()` fill a zone's engagement sets;
`level_forces()` gives a level's extra objects and components. Standard library only.
"""

CHAR = 'Assets/Game/Prefabs/Characters/'
M = 'Assets/Game/Materials/'
BODY = ["Model/Rig/Torso/Body", "Model/Rig/Torso/ArmL/Sleeve", "Model/Rig/Torso/ArmR/Sleeve",
        "Model/Rig/Torso/Head/Helmet", "Model/Rig/Torso/Head/Brim"]
RIFLE = "Model/Rig/Torso/Rifle"

# Tuning: enemy soldiers have the squad's 100 hit points; a defender senses 6 units out, a patrol
# soldier 7. Their rifles hit for 3 (the squad's for 10): the enemy fires at the commander first
# and outnumbers him, and he should live through a patrol's ambush long enough to answer it.
DEFENDER_HEALTH = 100
DEFENDER_RANGE = 6
DEFENDER_MEDALS = ("Bronze", 2)  # soldiers sent by a base; a zone's own garrison is in its reward
PATROL_HEALTH = 100
PATROL_COMMANDER_HEALTH = 100
PATROL_RANGE = 7
PATROL_RECRUITS = 3
ENEMY_GUN_POWER = 3
# A smart group's commander picks a new destination every 4 s; his patrol controller, which fights
# and dies for him, is kept from walking by a wait no level lasts.
SMART_MOVE_SECONDS = 4
SMART_HOLD_SECONDS = 1000000


def mat(name):
    return {"asset": M + name + ".json"}


def ref(i, comp=None):
    r = {"ref": i}
    if comp:
        r["component"] = comp
    return r


def capsule():
    return {"type": "CapsuleCollider", "fields": {"center": [0, 0.68, 0], "radius": 0.35, "height": 1.36}}


def body_rb():
    return {"type": "Rigidbody", "fields": {"mass": 1, "useGravity": False, "isKinematic": False,
                                            "constraints": "FreezeAll"}}


def agent(speed):
    return {"type": "NavMeshAgent", "fields": {"speed": speed, "acceleration": 12, "angularSpeed": 540,
                                               "stoppingDistance": 0.3, "radius": 0.4, "height": 1.8}}


def visual(team, rid, target, controller, gun_power=None):
    overrides = [{"path": "Model", "component": "PlayerAnimatorController", "fields": {
        "OnFireEvent": [{"target": ref(rid), "component": controller, "method": "Fired"}]}}]
    if gun_power is not None:
        overrides.append({"path": RIFLE, "component": "WeaponRifle", "fields": {"gunPower": gun_power}})
    return {"prefab": f"{CHAR}Soldier{team}.json", "id": "visual", "name": "Visual", "overrides": overrides}


def colors(rid):
    return {"type": "EnemyColorController", "fields": {
        "Renderers": [ref(f"{rid}/Visual/{p}", "MeshRenderer") for p in BODY], "_dieMaterial": mat("TeamNone")}}


def carried_flag(team_mat):
    return {"name": "CarriedFlag", "active": False, "position": [0.35, 0.9, -0.3],
            "components": [{"type": "Flag"}], "children": [
                {"name": "Pole", "position": [0, 0.9, 0], "scale": [0.07, 1.9, 0.07],
                 "components": [{"type": "MeshRenderer", "fields": {"mesh": "Cylinder", "materials": [team_mat]}}]},
                {"name": "Cloth", "position": [0.4, 1.55, 0], "scale": [0.75, 0.5, 0.04],
                 "components": [{"type": "MeshRenderer", "fields": {"mesh": "Box", "materials": [team_mat]}}]}]}


def enemy_defender():
    rid = "defender"
    ctl = "EnemyBaseAreaFightingController"
    return {"id": rid, "name": "BaseDefender", "layer": "Enemy", "components": [
        capsule(), body_rb(), agent(3.5),
        {"type": "Health", "fields": {"maxHealth": DEFENDER_HEALTH, "deadEvent": [
            {"target": ref(rid), "component": ctl, "method": "Die"},
            {"target": ref(rid), "component": ctl, "method": "DieChangeColors"}]}},
        {"type": "StarMedalController", "fields": {"WaitForMedalSpawn": 1, "RandomOffsetMultiplier": 1.5}},
        # Taken prisoner: greyed at once, and out of the fight a second later.
        {"type": "CapturableHuman", "fields": {"Basetype": "Human", "Owner": "Opponent1", "OnCaptureEvent": [
            {"target": ref(rid), "component": ctl, "method": "DieChangeColors"},
            {"target": ref(rid), "component": "Health", "method": "DieAfterXSeconds", "argument": 1.0}]}},
        colors(rid),
        {"type": ctl, "fields": {
            "MedalType": DEFENDER_MEDALS[0], "medalCount": DEFENDER_MEDALS[1],
            "_weapon": ref(f"{rid}/Visual/{RIFLE}", "WeaponRifle"), "_modelTransform": ref(f"{rid}/Visual"),
            "playerAnimatorController": ref(f"{rid}/Visual/Model", "PlayerAnimatorController"),
            "Flag": ref(f"{rid}/CarriedFlag", "Flag")}},
        {"type": "EnemyManCollision", "fields": {"EnemyLayerMask": ["Player"], "_fightingDistance": DEFENDER_RANGE}}],
        "children": [visual("Opponent1", rid, rid, ctl, ENEMY_GUN_POWER), carried_flag(mat("TeamOpponent1"))]}


def player_defender():
    rid = "defender"
    ctl = "PlayerBaseAreaFightingController"
    return {"id": rid, "name": "PlayerDefender", "layer": "Player", "components": [
        capsule(), body_rb(), agent(3.5),
        {"type": "Health", "fields": {"maxHealth": 100, "deadEvent": [
            {"target": ref(rid), "component": ctl, "method": "Die"}]}},
        {"type": ctl, "fields": {
            "_weapon": ref(f"{rid}/Visual/{RIFLE}", "WeaponRifle"), "_modelTransform": ref(f"{rid}/Visual"),
            "playerAnimatorController": ref(f"{rid}/Visual/Model", "PlayerAnimatorController")}},
        {"type": "PlayerManCollision", "fields": {"EnemyLayerMask": ["Enemy"], "_fightingDistance": DEFENDER_RANGE}}],
        "children": [visual("Player", rid, rid, ctl)]}


def patrol_soldier(team, commander):
    rid = "soldier"
    ctl = "EnemyPatrolCommanderController" if commander else "EnemyPatrolRecruitedController"
    fields = {"_weapon": ref(f"{rid}/Visual/{RIFLE}", "WeaponRifle"), "_modelTransform": ref(f"{rid}/Visual"),
              "playerAnimatorController": ref(f"{rid}/Visual/Model", "PlayerAnimatorController")}
    if commander:
        fields.update({"_minMovementRadius": 1, "_maxMovementRadius": 2, "moveTimeOffset": 5})
    comps = [capsule(), body_rb(), agent(3.0 if commander else 3.4),
             {"type": "Health", "fields": {"maxHealth": PATROL_COMMANDER_HEALTH if commander else PATROL_HEALTH,
                                           "deadEvent": [{"target": ref(rid), "component": ctl, "method": "Die"},
                                                         {"target": ref(rid), "component": "EnemyColorController",
                                                          "method": "ChangeDieColors"}]}},
             colors(rid), {"type": ctl, "fields": fields},
             {"type": "EnemyManCollision", "fields": {"EnemyLayerMask": ["Player"], "_fightingDistance": PATROL_RANGE}}]
    if not commander:
        comps.insert(0, {"type": "GroupMember"})
    return {"id": rid, "name": "PatrolCommander" if commander else "PatrolRecruit", "layer": "Enemy",
            "components": comps, "children": [visual(team, rid, rid, ctl, ENEMY_GUN_POWER)]}


def defender_prefabs(write):
    write(CHAR + 'EnemyBaseDefender.json', enemy_defender())
    write(CHAR + 'PlayerBaseDefender.json', player_defender())
    for team in ("Opponent1", "Opponent2", "Opponent3"):
        write(f'{CHAR}EnemyPatrolCommander{team}.json', patrol_soldier(team, True))
        write(f'{CHAR}EnemyPatrolRecruit{team}.json', patrol_soldier(team, False))


def post_soldier(sid, name, pos, rot, player):
    """A defender standing at a post of a zone template. The garrison placed with the zone drops no
    medals of its own: the zone's reward pays for it."""
    inst = {"prefab": CHAR + ("PlayerBaseDefender.json" if player else "EnemyBaseDefender.json"),
            "id": sid, "name": name, "position": pos, "rotation": [0, rot, 0]}
    if not player:
        inst["overrides"] = [{"path": "", "component": "EnemyBaseAreaFightingController", "fields": {"medalCount": 0}}]
    return inst


def enemy_base_controller(zid, side_path):
    """The supplier of a main base, inside its opponent engagement set: new soldiers come out of
    the barracks' door."""
    return {"id": f"{zid}BaseController", "name": "BaseController", "components": [
        {"type": "EnemyBaseController", "fields": {
            "_capturableZone": ref(zid, "CapturableZone"), "_capturableItem": ref(zid, "CapturableZone"),
            "_spawnPosition": ref(f"{side_path}/BaseController/Door"),
            "SoldierTemplate": {"prefab": CHAR + "EnemyBaseDefender.json"}}}],
        "children": [{"name": "Door", "position": [2.0, 0, -0.2]}]}


def player_base_controller(side_path, soldier_ids):
    return {"type": "PlayerBaseController", "fields": {
        "_spawnPosition": ref(f"{side_path}/PlayerSpawn"),
        "SoldierTemplate": {"prefab": CHAR + "PlayerBaseDefender.json"},
        "SpawnedSoldiers": [ref(s, "Health") for s in soldier_ids]}}


def patrol(pid, team, centre, size=PATROL_RECRUITS):
    """A patrol group: its commander wanders around the group's own position, and the group hands
    his destinations to the recruits (in rows of three behind him)."""
    recruits = []
    for i in range(size):
        dx, dz = ((-1.5, -1.2), (1.5, -1.2), (0.0, -2.4))[i % 3]
        dz -= 2.4 * (i // 3)
        recruits.append({"prefab": f"{CHAR}EnemyPatrolRecruit{team}.json", "id": f"{pid}Recruit{i+1}",
                         "name": f"{pid[0].upper() + pid[1:]}Recruit{i+1}", "position": [dx, 0, dz]})
    commander = {"prefab": f"{CHAR}EnemyPatrolCommander{team}.json", "id": f"{pid}Commander",
                 "name": pid[0].upper() + pid[1:] + "Commander",
                 "position": [0, 0, 0], "overrides": [{"path": "", "component": "EnemyPatrolCommanderController", "fields": {
                     "_enemyPackPatrolTransform": ref(pid),
                     "CommanderMovingEvent": [{"target": ref(pid), "component": "GroupControllerEnemy",
                                               "method": "MoveAllRecruitedMembers"}]}}]}
    return {"id": pid, "name": pid[0].upper() + pid[1:], "position": centre, "components": [
        {"type": "GroupControllerEnemy", "fields": {
            "EnemyType": "Patrol", "groupMembers": [ref(r["id"], "GroupMember") for r in recruits]}}],
        "children": [commander] + recruits}


def smart_group(gid, team, centre, size, roam):
    """A smart group: it roams `roam` units round its position, the commander's smart movement
    choosing the destinations and the group handing them to the recruits' smart movement. The
    soldiers are the patrol's, whose controllers fight and die but never walk on their own."""
    def animator(sid):
        return ref(f"{sid}/Visual/Model", "PlayerAnimatorController")
    recruits = []
    for i in range(size):
        rid = f"{gid}Recruit{i+1}"
        dx, dz = ((-1.5, -1.2), (1.5, -1.2), (0.0, -2.4))[i % 3]
        recruits.append({"prefab": f"{CHAR}EnemyPatrolRecruit{team}.json", "id": rid,
                         "name": f"{gid[0].upper() + gid[1:]}Recruit{i+1}", "position": [dx, 0, dz - 2.4 * (i // 3)],
                         "components": [{"type": "EnemySmartRecruitedMovement", "fields": {
                             "playerAnimatorController": animator(rid)}}]})
    cid = f"{gid}Commander"
    commander = {"prefab": f"{CHAR}EnemyPatrolCommander{team}.json", "id": cid,
                 "name": gid[0].upper() + gid[1:] + "Commander", "position": [0, 0, 0],
                 "overrides": [{"path": "", "component": "EnemyPatrolCommanderController", "fields": {
                     "_enemyPackPatrolTransform": ref(gid), "moveTimeOffset": SMART_HOLD_SECONDS}}],
                 "components": [{"type": "EnemySmartCommanderMovement", "fields": {
                     "playerAnimatorController": animator(cid), "_minMovementRadius": 2, "_maxMovementRadius": roam,
                     "moveTimeOffset": SMART_MOVE_SECONDS, "_enemyPackPatrolTransform": ref(gid),
                     "CommanderMovingEvent": [{"target": ref(gid), "component": "GroupControllerEnemy",
                                               "method": "MoveAllRecruitedMembers"}]}}]}
    return {"id": gid, "name": gid[0].upper() + gid[1:], "position": centre, "components": [
        {"type": "GroupControllerEnemy", "fields": {
            "EnemyType": "Smart", "groupMembers": [ref(r["id"], "GroupMember") for r in recruits]}}],
        "children": [commander] + recruits}


def level_forces(patrols, bounds, smart=()):
    """The walkable ground the navigation mesh is built from (on a layer nothing collides with),
    the level's LevelNavMesh component, its patrols ({"team", "centre", "recruits"}) and its smart
    groups (the same and "roam")."""
    (x0, x1), (z0, z1) = bounds
    ground = {"name": "NavGround", "layer": "RouteIndicator", "position": [(x0 + x1) / 2, -0.5, (z0 + z1) / 2],
              "components": [{"type": "BoxCollider", "fields": {"size": [x1 - x0, 1, z1 - z0]}}]}
    nav = {"type": "LevelNavMesh", "fields": {"BuildSettings": {
        "walkableLayers": ["RouteIndicator"], "obstacleLayers": ["Default"], "agentRadius": 0.4,
        "agentHeight": 1.8, "cellSize": 0.3, "tileSize": 64}}}
    groups = [patrol(f"patrol{i+1}", p["team"], p["centre"], p.get("recruits", PATROL_RECRUITS))
              for i, p in enumerate(patrols)]
    groups += [smart_group(f"smart{i+1}", g["team"], g["centre"], g["recruits"], g["roam"]) for i, g in enumerate(smart)]
    forces = {"name": "Forces", "children": groups}
    return [ground, forces], nav
