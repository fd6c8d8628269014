"""The vehicle's hooks, where collectibles hang: one list for the garage's picture of the vehicle
and for the Rumbler itself, so an item hung in the garage rides into the level on the same spot.

Places are canvas units from the centre of the garage's shell picture (1000 x 433 for the
12 x 5.2 world-unit shell); the Rumbler's hooks lie at the same place on its shell.
"""

SHELL_CANVAS = (1000, 433)
SHELL_WORLD = (12.0, 5.2)
SHELL_CENTRE_WORLD = (0.0, 3.5)  # the shell's centre on the Rumbler's interior

# Along the upper storey's front half, above the windows, out of the way of the devices, the
# cut-away's pictures and the lower storey where most carrying happens; the driver on the upper
# floor reaches them. 120 units apart.
HOOKS = [(-60, 140), (60, 140), (180, 140), (300, 140)]


def world(hook):
    """A hook's place on the Rumbler's interior, in world units."""
    x, y = hook
    per_unit = SHELL_CANVAS[0] / SHELL_WORLD[0]
    return [round(SHELL_CENTRE_WORLD[0] + x / per_unit, 3), round(SHELL_CENTRE_WORLD[1] + y / per_unit, 3)]

# The painted shells: the garage paints a layer of the shell's own pixel size (1200 x 520) and saves
# it under these names, one per vehicle variant in variant order; the Rumbler shows each on its shell.
PAINT_SIZE = (1200, 520)
PAINT_NAMES = ["涂鸦_森林", "涂鸦_沙漠", "涂鸦_雪山"]
