#[derive(KestrionAvroDecode)]
pub enum E {
    A(u8, u8),
}
