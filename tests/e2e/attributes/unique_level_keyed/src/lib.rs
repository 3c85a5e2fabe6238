#[derive(KestrionAvroDecode)]
pub enum Shape {
    Circle {
        #[kestrion_unique(level = 3)]
        radius: u32,
    },
    Empty,
}
