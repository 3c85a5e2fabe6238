#[derive(KestrionAvroDecode)]
pub struct Point {
    pub x: i32,
}
