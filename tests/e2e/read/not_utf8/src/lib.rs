// Café
pub struct A;
