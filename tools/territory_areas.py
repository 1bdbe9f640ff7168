"""The build areas of Loop Legion's levels, for tools/make_territory.py: the recruit tent and the
converter as templates of their own (Assets/Game/Prefabs/Areas/), and the state machine that turns a
zone's rebuild pad into a paying area. Standard library only.
"""

AREA_LAYER = "Ignore Raycast"  # area volumes: seen by the commander, by no query or bullet


def _ref(i, comp=None):
    r = {"ref": i}
    if comp:
        r["component"] = comp
    return r


def _mr(mesh, material, shadows=False):
    return {"type": "MeshRenderer", "fields": {"mesh": mesh, "materials": [{"asset": f"Assets/Game/Materials/{material}.json"}],
                                               "castShadows": shadows}}


def _rect(size, anchored=(0, 0)):
    return {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                                                "anchoredPosition": list(anchored), "sizeDelta": list(size)}}


def _stretch():
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                                "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}}


def _label(name, text, size, color="#FFFFFF", outline="#1D3557", anchored=(0, 0), box=(600, 160)):
    return {"name": name, "components": [_rect(box, anchored), {"type": "Text", "fields": {
        "text": text, "fontSize": size, "color": color, "alignment": "MiddleCenter", "bold": True,
        "outlineColor": outline, "outlineWidth": 10}}]}


def _machine(states):
    """A StateManager with its states, key 1 first: [(key, type, fields)] on the same object."""
    return [{"type": "StateManager", "fields": {"MyStates": [{"Key": k, "Value": _ref("area", t)} for k, t, _ in states]}}] + \
        [{"type": t, "fields": f} for _, t, f in states]


def _volume(radius, trigger_type, fields):
    return {"name": "Trigger", "layer": AREA_LAYER, "components": [
        {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": radius, "center": [0, 1, 0]}},
        {"type": trigger_type, "fields": fields}]}


def _ground_bar(name, radius, color):
    """A flat world canvas on the ground whose radial image fills as the area works."""
    px = int(radius * 200)
    return {"name": name, "position": [0, 0.09, 0], "rotation": [90, 0, 0], "scale": [0.01, 0.01, 0.01], "components": [
        _rect((px, px)), {"type": "Canvas", "fields": {"renderMode": "WorldSpace"}}], "children": [
        {"name": "Track", "components": [_stretch(), {"type": "Image", "fields": {
            "color": "#FFFFFF55", "sprite": {"shape": "Ring", "ringWidth": 0.16}, "raycastTarget": False}}]},
        {"name": "Fill", "components": [_stretch(), {"type": "Image", "fields": {
            "color": color, "sprite": {"shape": "Ring", "ringWidth": 0.16}, "raycastTarget": False,
            "fillMethod": "Radial360", "fillOrigin": 2, "fillAmount": 0}}]}]}


def _price_canvas(name, text, height, icon=None, depth=0):
    children = [_label("Price", text, 120)]
    if icon:
        children[0]["components"][0] = _rect((600, 160), (60, 0))
        children.append({"name": "Icon", "components": [_rect((130, 130), (-150, 0)), {"type": "Image", "fields": {
            "color": "#FFFFFF", "sprite": icon, "raycastTarget": False, "shadowColor": "#00000066",
            "shadowOffset": [0, -6]}}]})
    return {"name": name, "position": [0, height, depth], "rotation": [50, 0, 0], "scale": [0.01, 0.01, 0.01], "components": [
        _rect((600, 420)), {"type": "Canvas", "fields": {"renderMode": "WorldSpace"}}], "children": children}


def recruit_area(price, per_timer):
    """A tent that sells soldiers: stand still on its pad and money flows in until one joins."""
    radius = 2.6
    return {
        "id": "area", "name": "RecruitArea",
        "components": [{"type": "RecruitAreaReferences", "fields": {
            "StartPrice": price, "MoneyAmountPerTimer": per_timer,
            "SpawnBaseTent": _ref("area/Tent"), "SpawnPoint": _ref("area/SpawnPoint"),
            "TriggerForBuy": _ref("area/Trigger"), "TextPrice": _ref("area/PriceCanvas/Price", "Text"),
            "MoneyIcon": _ref("area/PriceCanvas/Icon"), "LoadingBar": _ref("area/Bar/Fill", "Image")}}] + _machine([
            (1, "RecruitOnHoldState", {"recruitAreaReferences": _ref("area", "RecruitAreaReferences"),
                                       "NextStates": [_ref("area", "RecruitBuyingState")]}),
            (2, "RecruitBuyingState", {"recruitAreaReferences": _ref("area", "RecruitAreaReferences"),
                                       "NextStates": [_ref("area", "RecruitOnHoldState"), _ref("area", "RecruitBoughtState")]}),
            (3, "RecruitBoughtState", {"recruitAreaReferences": _ref("area", "RecruitAreaReferences"),
                                       "NextStates": [_ref("area", "RecruitOnHoldState")],
                                       "BoughtFeedbackTemplate": {"prefab": "Assets/Game/Prefabs/Areas/RecruitFeedback.json"},
                                       "BoughtFeedbackParent": _ref("area/PriceCanvas")})]),
        "children": [
            {"name": "Pad", "position": [0, 0.05, 0], "scale": [radius * 2, 1, radius * 2], "components": [_mr("Disc", "InsidePlayer")]},
            {"name": "Rim", "position": [0, 0.07, 0], "scale": [radius * 2.1, 1, radius * 2.1], "components": [_mr("Ring", "PoleWhite")]},
            {"name": "Tent", "position": [0, 0, 3.4], "rotation": [0, 180, 0], "scale": [3.0, 2.6, 3.0],
             "components": [_mr("Tent", "TeamPlayer", True)]},
            {"name": "Flag", "position": [1.8, 0, 3.6], "children": [
                {"name": "Pole", "position": [0, 1.9, 0], "scale": [0.1, 3.8, 0.1], "components": [_mr("Cylinder", "PoleWhite", True)]},
                {"name": "Cloth", "position": [0.6, 3.3, 0], "scale": [1.1, 0.7, 0.05], "components": [_mr("Box", "TeamPlayer", True)]}]},
            {"name": "SpawnPoint", "position": [0, 0, 2.0]},
            {"name": "Indicator", "position": [0, 8.0, 3.4], "components": [{"type": "RecruitSoldiersIndicator"}], "children": [
                {"name": "Model", "rotation": [35, 180, 0], "scale": [2.2, 2.2, 2.2], "components": [_mr("Arrow", "MedalGold", True)]}]},
            _ground_bar("Bar", radius, "#FFC93C"),
            _price_canvas("PriceCanvas", f"${price}", 5.4, "Soldier", 3.4),
            _volume(radius, "RecruitAreaTrigger", {"recruitOnHoldState": _ref("area", "RecruitOnHoldState"),
                                                   "recruitBuyingState": _ref("area", "RecruitBuyingState")}),
        ]}


def recruit_feedback():
    """The "+1" that rises over the tent for each soldier bought."""
    return {"id": "text", "name": "RecruitFeedback", "components": [
        _rect((400, 160), (0, 260)), {"type": "Text", "fields": {
            "text": "+1", "fontSize": 130, "color": "#FFC93C", "alignment": "MiddleCenter", "bold": True,
            "outlineColor": "#1D3557", "outlineWidth": 10}},
        {"type": "RecruitAreaTextFeedback", "fields": {"feedbackText": _ref("text", "Text")}}]}


def converter_area():
    """A bank where carried medals turn into money: stand still on it with medals."""
    radius = 2.8
    return {
        "id": "area", "name": "ConverterArea",
        "components": [{"type": "ConverterAreaReferences"}] + _machine([
            (1, "ConverterAreaOnHoldState", {"converterAreaReferences": _ref("area", "ConverterAreaReferences"),
                                             "NextStates": [_ref("area", "ConverterAreaConvertingState")]}),
            (2, "ConverterAreaConvertingState", {"converterAreaReferences": _ref("area", "ConverterAreaReferences"),
                                                 "NextStates": [_ref("area", "ConverterAreaOnHoldState"),
                                                                _ref("area", "ConvertingAreaConvertedState")]}),
            (3, "ConvertingAreaConvertedState", {"NextStates": [_ref("area", "ConverterAreaOnHoldState"),
                                                                _ref("area", "ConverterAreaConvertingState")]})]),
        "children": [
            {"name": "Pad", "position": [0, 0.05, 0], "scale": [radius * 2, 1, radius * 2], "components": [_mr("Disc", "Banknote")]},
            {"name": "Rim", "position": [0, 0.07, 0], "scale": [radius * 2.1, 1, radius * 2.1], "components": [_mr("Ring", "PoleWhite")]},
            {"name": "Bank", "position": [0, 0, 3.6], "rotation": [0, 180, 0], "scale": [2.6, 2.4, 2.2],
             "components": [_mr("House", "PoleWhite", True)]},
            {"name": "Coin", "position": [0, 8.4, 3.6], "rotation": [90, 0, 0], "scale": [1.8, 1.8, 1.8],
             "components": [_mr("Coin", "MedalGold", True), {"type": "ObjectRotator", "fields": {"_axis": "Z", "Speed": 90}}]},
            _price_canvas("Label", "SELL", 5.6, "Star", 3.6),
            _volume(radius, "ConverterAreaTrigger", {"converterAreaOnHoldState": _ref("area", "ConverterAreaOnHoldState"),
                                                     "converterAreaConvertingState": _ref("area", "ConverterAreaConvertingState")}),
        ]}


def rebuild_machine(zid, radius, per_timer):
    """Turns a zone's RebuildArea object into a paying area: its components and its volume."""
    area = f"{zid}/RebuildArea"
    refs = _ref(area, "RebuildAreaReferences")
    components = [{"type": "RebuildAreaReferences", "fields": {
        "RebuildTriggerArea": _ref(f"{area}/Trigger"), "CanvasPrice": _ref(f"{area}/PriceCanvas", "ZonePriceCanvas"),
        "ZoneController": _ref(zid, "ZoneController"), "CapturableZone": _ref(zid, "CapturableZone"),
        "MoneyAmountPerTimer": per_timer}},
        {"type": "StateManager", "fields": {"MyStates": [
            {"Key": 1, "Value": _ref(area, "RebuildAreaOnHoldState")},
            {"Key": 2, "Value": _ref(area, "RebuildAreaRebuildingState")},
            {"Key": 3, "Value": _ref(area, "RebuildAreaCompleteState")}]}},
        {"type": "RebuildAreaOnHoldState", "fields": {"_rebuildAreaReferences": refs,
                                                      "NextStates": [_ref(area, "RebuildAreaRebuildingState")]}},
        {"type": "RebuildAreaRebuildingState", "fields": {"_rebuildAreaReferences": refs, "NextStates": [
            _ref(area, "RebuildAreaOnHoldState"), _ref(area, "RebuildAreaCompleteState")]}},
        {"type": "RebuildAreaCompleteState", "fields": {"_rebuildAreaReferences": refs}}]
    volume = _volume(radius * 0.6, "RebuildTriggerArea", {
        "rebuildAreaOnHoldState": _ref(area, "RebuildAreaOnHoldState"),
        "rebuildAreaRebuildingState": _ref(area, "RebuildAreaRebuildingState")})
    return components, volume
